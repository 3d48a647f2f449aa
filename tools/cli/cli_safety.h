// What the radio commands and diff share to keep a radio's programming safe:
// the language of the change lists, the archive of reads, and a yes/no
// question on the terminal.
#pragma once

#include <string>

#include "clone/clone_write.h"
#include "commands.h"
#include "document/read_archive.h"
#include "grid/document_diff.h"
#include "image/radio_image.h"

namespace rp58::cli {

// The language of the change lists: the one main() chose for the messages
// (--lang, else the locale).
DiffLanguage ChangeListLanguage();

// Keeps `image` in the archive of reads (./RP58Win.ini [Archive] MaxReads)
// as `origin` says and says where on stderr; "" or why it could not be kept.
std::string ArchiveOnly(const RadioImage& image, const ReadOrigin& origin, Context& context);
// The same where a failure is only reported (on stderr).
void KeepRead(const RadioImage& image, const ReadOrigin& origin, Context& context);
// The archive's name of a document file named on the command line: its
// absolute path, so that the list tells which file was written from where.
std::string WrittenDocumentPath(const std::string& operand);
// What a write does with a read it could not archive: refuse, or go on with
// a warning under --no-archive.
UnkeptRead UnkeptReadPolicy(const Arguments& args);

// Prints the differences one line each to `out`; "no changes" when none.
void PrintChanges(const std::vector<DiffEntry>& changes, DiffLanguage language,
                  std::ostream& out);

// Whether standard input is a terminal (questions are asked only then).
bool InteractiveInput();
// Asks `question` on stderr and reads the answer from standard input: true
// for y or yes (either case).
bool AskOnTerminal(const std::string& question, Context& context);

}  // namespace rp58::cli
