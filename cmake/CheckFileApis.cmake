cmake_minimum_required(VERSION 3.25)
# cmake -DTOP=<checkout> -P CheckFileApis.cmake
# Fails when a file of src/ or tools/ reaches a file without the door of
# src/base/safe_file: fopen, the standard file streams, open() or creat()
# with a write or create flag, QSaveFile, a QFile opened for writing, or a
# printer writing a file by its name. The few uses below open what the door
# must not (a device, a lock) or read what it need not; each says why
# (file|what|reason).
set(allowed
  "src/clone/serial_port.cpp|open() for writing|the serial device: opened read-write for the line, never a file"
  "tools/radiosim/pseudo_terminal.cpp|open() for writing|the virtual radio's pseudo-terminal, a device"
  "src/clone/port_doctor.cpp|a file stream|the port doctor's reads of /proc and /sys, which are no user files"
  "src/app/single_instance.cpp|open() for writing|the single-instance lock file: flock()ed, never read or written"
  "src/print/pdf_file.cpp|a printer writing a file|it prints into the door's temporary file (AtomicFile), which Commit renames"
)
set(door src/base/safe_file.h src/base/safe_file.cpp src/base/safe_file_win.cpp
         src/base/safe_file_shared.cpp src/base/safe_file_text.cpp)

set(write_flags "O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND")
set(bad)
file(GLOB_RECURSE sources RELATIVE ${TOP}
     ${TOP}/src/*.h ${TOP}/src/*.cpp ${TOP}/tools/*.h ${TOP}/tools/*.cpp)
foreach(rel IN LISTS sources)
  if(rel IN_LIST door)
    continue()
  endif()
  file(STRINGS ${TOP}/${rel} lines)
  list(LENGTH lines count)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    # Comments say what the code does not do.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    set(what)
    if(code MATCHES "(^|[^A-Za-z_])f(re)?open[ \t]*\\(")
      set(what "fopen")
    elseif(code MATCHES "(^|[^A-Za-z_])(std::)?(i|o)?fstream([^A-Za-z_]|$)")
      set(what "a file stream")
    elseif(code MATCHES "(^|[^A-Za-z_])creat[ \t]*\\(")
      set(what "creat()")
    elseif(code MATCHES "QSaveFile")
      set(what "QSaveFile")
    elseif(code MATCHES "QIODevice::(WriteOnly|ReadWrite|Append|Truncate)")
      set(what "a QFile opened for writing")
    elseif(code MATCHES "setOutputFileName[ \t]*\\(")
      set(what "a printer writing a file")
    elseif(code MATCHES "(^|[^A-Za-z_.>])(::)?open(at)?[ \t]*\\(")
      # The flags may be on the next lines of the call.
      set(call "${code}")
      foreach(ahead 0 1)
        if(call MATCHES ";")
          break()
        endif()
        math(EXPR next "${number} + ${ahead}")
        if(next LESS count)
          list(GET lines ${next} more)
          string(APPEND call " ${more}")
        endif()
      endforeach()
      string(REGEX REPLACE ";.*$" "" call "${call}")
      if(call MATCHES "${write_flags}")
        set(what "open() for writing")
      endif()
    endif()
    foreach(entry IN LISTS allowed)
      string(FIND "${entry}" "${rel}|${what}|" at)
      if(what AND at EQUAL 0)
        set(what)
      endif()
    endforeach()
    if(what)
      list(APPEND bad "${rel}:${number}: ${what} outside src/base/safe_file")
    endif()
  endforeach()
endforeach()

if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Raw file access (use src/base/safe_file, or add the file with its "
                      "reason to the list in cmake/CheckFileApis.cmake):\n${text}")
endif()
