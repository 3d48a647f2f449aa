// rp58-cli: one function per command and one table of commands.
//
// To add a command: declare its Run function here, put one row into the
// table in commands.cpp, implement it in its own cmd_<name>.cpp and list the
// file in CMakeLists.txt. main.cpp parses the arguments against the row
// (options, number of operands, --help) before the command runs.
#pragma once

#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/prompter.h"
#include "cli_prompter.h"

namespace rp58::cli {

enum class Exit : int { Ok = 0, Failure = 1, Usage = 2 };

struct Context {
  std::ostream& out;
  std::ostream& err;
  CliPrompter& prompter;  // prints the program's messages to `err`
  std::string traceFile = {};  // --trace: every transfer's wire trace goes here too
};

struct Arguments {
  std::vector<std::string> operands;
  std::map<std::string, std::string, std::less<>> options;  // "--name" -> value
  std::vector<std::pair<std::string, std::string>> ordered;  // every option given, in order

  bool Flag(std::string_view name) const { return options.find(name) != options.end(); }

  const std::string* Option(std::string_view name) const {
    const auto it = options.find(name);
    return it == options.end() ? nullptr : &it->second;
  }
};

struct Command {
  std::string_view name;
  std::string_view synopsis;                   // the arguments, as in "rp58-cli NAME SYNOPSIS"
  std::string_view summary;      // one line for the command list (Chinese, see CliText)
  std::string_view description;  // the text of "rp58-cli NAME --help" (Chinese)
  std::vector<std::string_view> valueOptions;  // options that take a value
  std::size_t minOperands;
  std::size_t maxOperands;
  Exit (*run)(const Arguments& args, Context& context);
  std::vector<std::string_view> flagOptions{};  // options without a value
};

std::span<const Command> Commands();
const Command* FindCommand(std::string_view name);

// "Usage: rp58-cli NAME SYNOPSIS" and a line break, in the current language.
std::string UsageLine(const Command& command);

// Prints "rp58-cli NAME: problem" and the command's usage line to `err`.
Exit UsageError(const Command& command, std::string_view problem, Context& context);

Exit RunNew(const Arguments& args, Context& context);
Exit RunRepack(const Arguments& args, Context& context);
Exit RunHexdump(const Arguments& args, Context& context);
Exit RunReport(const Arguments& args, Context& context);
Exit RunExportCsv(const Arguments& args, Context& context);
Exit RunImportCsv(const Arguments& args, Context& context);
Exit RunCableTest(const Arguments& args, Context& context);
Exit RunRead(const Arguments& args, Context& context);
Exit RunWrite(const Arguments& args, Context& context);
Exit RunPorts(const Arguments& args, Context& context);
Exit RunDoctor(const Arguments& args, Context& context);
Exit RunAlign(const Arguments& args, Context& context);
Exit RunProgram(const Arguments& args, Context& context);
Exit RunDiff(const Arguments& args, Context& context);
Exit RunSupportBundle(const Arguments& args, Context& context);
Exit RunHistory(const Arguments& args, Context& context);

}  // namespace rp58::cli
