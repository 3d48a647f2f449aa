#include "commands.h"

#include <algorithm>

namespace rp58::cli {
namespace {

const std::vector<Command> kCommands = {
    {"new",
     "[--band vhf|uhf] OUT.p58",
     "write a fresh document",
     "Writes a fresh 430-byte document from the defaults of every setting group.\n"
     "  --band vhf   VHF radio (the default)\n"
     "  --band uhf   UHF radio: UHF band defaults, every channel on 450.0 MHz\n",
     {"--band"},
     1,
     1,
     RunNew},
    {"repack",
     "IN.p58 OUT.p58",
     "load a document, unpack and pack it, write it",
     "Loads IN.p58 as the desktop tool's command line does (a 422-byte file loads\n"
     "with split 0.0), unpacks all setting groups, packs them again (which refreshes\n"
     "the checksum) and writes the 430-byte result to OUT.p58.\n",
     {},
     2,
     2,
     RunRepack},
    {"hexdump",
     "FILE.p58",
     "print the raw image view of a document",
     "Prints the 28 rows of the raw image view: a header row, then per row the\n"
     "address and 16 bytes in hexadecimal (the 422 image bytes, then the 8 bytes\n"
     "of the split). Cells are separated by single spaces; empty cells are empty.\n",
     {},
     1,
     1,
     RunHexdump},
    {"report",
     "[--job-sheet [--dealer TEXT] [--customer TEXT] [--log LOG.csv] [--lang zh|en]] FILE.p58",
     "print the printed report of a document as text",
     "Prints the lines of the printed report, one per line, exactly as the page\n"
     "shows them (columns aligned with blanks, trailing blanks kept). The file name\n"
     "is shown as in the report: name and extension without the directory.\n"
     "  --job-sheet      print the job sheet instead: one page for the customer in\n"
     "                   plain words (document, date, dealer and customer, channels,\n"
     "                   the settings that matter to a user, serial numbers\n"
     "                   programmed, the image's SHA-256)\n"
     "  --dealer TEXT    the dealer (default: [JobSheet] Dealer of ./RP58Win.ini)\n"
     "  --customer TEXT  the customer (default: [JobSheet] Customer)\n"
     "  --log LOG.csv    the serial numbers programmed, from a fleet log of\n"
     "                   rp58-cli program (default: the document's own)\n"
     "  --lang zh|en     language of the job sheet (default: the locale)\n",
     {"--dealer", "--customer", "--log", "--lang"},
     1,
     1,
     RunReport,
     {"--job-sheet"}},
    {"export-csv",
     "FILE.p58 [OUT.csv]",
     "write the channel list as CSV",
     "Writes the 16 channels of FILE.p58 as CSV (RFC 4180, UTF-8): a header line,\n"
     "then one row per channel with every channel field, frequencies in MHz with\n"
     "all their digits and their step, tones as the grid shows them (\"C- 67.0\",\n"
     "\"D-023\", \"-------\"), flags as 0/1. Without OUT.csv the list goes to stdout.\n",
     {},
     1,
     2,
     RunExportCsv},
    {"import-csv",
     "FILE.p58 IN.csv OUT.p58",
     "replace the channel list from CSV",
     "Loads FILE.p58, replaces its 16 channels with those of IN.csv (as written by\n"
     "export-csv) and writes the result to OUT.p58. Every field is checked first:\n"
     "frequencies inside the band and storable with their step, tones from the\n"
     "lists, numbers in range, tag characters from the tag set, at most one priority\n"
     "and one dial-scan channel. On any refused field nothing is written and the\n"
     "row, column, text and reason are printed.\n",
     {},
     3,
     3,
     RunImportCsv},
    {"cable-test",
     "--device PATH",
     "check the programming cable and the serial port",
     "Sends a pattern of bytes that mean nothing to the radio, one at a time, and\n"
     "checks that the cable returns each one. Prints one line: cable and port work,\n"
     "or what is wrong. Exit status 0 when they work, 1 otherwise.\n"
     "  --device PATH   the serial device, or COM1..COM4 as mapped in the section\n"
     "                  [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)\n",
     {"--device"},
     0,
     0,
     RunCableTest},
    {"read",
     "--device PATH [--trace FILE] OUT.p58",
     "read the radio's memory into a new document",
     "Reads the radio's memory as Radio > Upload does and writes it to OUT.p58 as a\n"
     "430-byte document with split 0.0. Switch the radio off and on when asked.\n"
     "The read is also kept in the archive of reads ($XDG_DATA_HOME/rp58win/reads,\n"
     "or ~/.local/share/rp58win/reads); stderr names the file.\n"
     "Status lines and a progress bar go to stderr; Ctrl+C cancels and writes\n"
     "nothing.\n"
     "  --device PATH   the serial device, or COM1..COM4 as mapped in the section\n"
     "                  [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)\n"
     "  --trace FILE    also write every byte on the wire, with its direction and\n"
     "                  time, to FILE as JSON lines (the last transfer's trace is\n"
     "                  always kept in ~/.local/share/rp58win/last-transfer.jsonl)\n",
     {"--device", "--trace"},
     1,
     1,
     RunRead},
    {"write",
     "--device PATH [--show-changes [--yes]] [--verify] [--lang zh|en] [--trace FILE] FILE.p58",
     "write a document into the radio",
     "Writes FILE.p58 into the radio as Radio > Download does: reads the radio\n"
     "first, refuses a radio with other hardware, keeps the radio's own factory\n"
     "adjustments, production and serial numbers, then writes. FILE.p58 itself is\n"
     "not changed. The read is kept in the archive of reads. Ctrl+C cancels.\n"
     "  --device PATH   the serial device, or COM1..COM4 as mapped in the section\n"
     "                  [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)\n"
     "  --show-changes  before the transfer, print what the write changes, field by\n"
     "                  field, against the last archived read of the document's\n"
     "                  serial number, and ask whether to go on (only on a terminal);\n"
     "                  the write stops if the radio turns out to differ from that read\n"
     "  --yes           do not ask\n"
     "  --verify        after the write, read the radio again (switch it off and on\n"
     "                  when asked) and compare; a difference is an error\n"
     "  --lang zh|en    language of the change list (default: the locale)\n"
     "  --trace FILE    also write every byte on the wire, with its direction and\n"
     "                  time, to FILE as JSON lines (the last transfer's trace is\n"
     "                  always kept in ~/.local/share/rp58win/last-transfer.jsonl)\n",
     {"--device", "--lang", "--trace"},
     1,
     1,
     RunWrite,
     {"--show-changes", "--yes", "--verify"}},
    {"diff",
     "[--lang zh|en] A.p58 B.p58",
     "list the differences between two documents",
     "Prints one line per field that differs from A.p58 to B.p58, in the texts the\n"
     "grid and the dialogs show (\"channel 5, Receive frequency: 150.00000 → 151.25000\");\n"
     "bytes no field shows are listed by offset. Exit status: 0 the same (nothing\n"
     "printed), 1 different, 2 trouble (a file that cannot be read or is not a\n"
     "430-byte document).\n"
     "  --lang zh|en    language of the field names (default: the locale: en... is\n"
     "                  English, anything else Chinese)\n",
     {"--lang"},
     2,
     2,
     RunDiff},
    {"ports",
     "[--lang zh|en]",
     "list the serial ports and what Linux knows about them",
     "Lists the serial ports: the device, the COM names of ./RP58Win.ini that map\n"
     "to it, its /dev/serial/by-id name, the USB vendor and product (ID and\n"
     "names) and the driver, and an FTDI adapter's latency timer.\n"
     "  --lang zh|en    language of the lines (default: the locale)\n",
     {"--lang"},
     0,
     0,
     RunPorts},
    {"doctor",
     "--device PATH [--wait SECONDS] [--lang zh|en]",
     "find out why the radio cannot be reached",
     "Checks the device step by step and names the cause of a failure with its fix:\n"
     "no such device (and which adapters are plugged in), no permission (the group\n"
     "and the command that adds you to it), in use (by which program), brltty or\n"
     "ModemManager taking adapters away, an FTDI adapter's low-latency mode; then\n"
     "the cable test through the echo, then whether a radio answers the read\n"
     "request within --wait seconds (default 3). Exit status 0 when a radio\n"
     "answered, 1 otherwise.\n"
     "  --device PATH   the serial device, or COM1..COM4 as mapped in the section\n"
     "                  [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)\n"
     "  --lang zh|en    language of the advice (default: the locale)\n",
     {"--device", "--wait", "--lang"},
     0,
     0,
     RunDoctor},
    {"align",
     "show|set --device PATH [--channel C --item K --value V ...] [--yes] [--trace FILE]",
     "show or set the radio's factory adjustments (alignment mode)",
     "Radio > Alignment without the dialogs, for a production bench. Both read the\n"
     "radio (switch it off and on when asked; the read is kept in the archive of\n"
     "reads), enter its alignment mode and leave it again at the end.\n"
     "  show            prints, per channel in use, the channel's values and the six\n"
     "                  item values as the alignment dialog shows them; writes nothing\n"
     "  set             applies each --channel/--item/--value in order as the slider\n"
     "                  dialog's OK does (the radio transmits for items 0 to 4), then\n"
     "                  writes the adjusted memory into the radio\n"
     "  --channel C     channel 1..16 (in use)\n"
     "  --item K        0 power, 1 mic, 2 deviation, 3 tone, 4 frequency,\n"
     "                  5 sensitivity (the number or the name)\n"
     "  --value V       0..255\n"
     "  --yes           confirm the caution without asking (needed without a terminal)\n"
     "  --device PATH   the serial device, or COM1..COM4 as mapped in the section\n"
     "                  [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)\n"
     "  --trace FILE    also write every byte on the wire to FILE as JSON lines\n",
     {"--device", "--channel", "--item", "--value", "--trace"},
     1,
     1,
     RunAlign,
     {"--yes"}},
    {"program",
     "--device PATH [--count N] [--ani-start CODE] [--log LOG.csv] [--verify] [--yes] DOC.p58",
     "write a document into one radio after another (a fleet)",
     "Writes DOC.p58 into one radio after another, each as Radio > Download does:\n"
     "reads the radio first (kept in the archive of reads), refuses other hardware,\n"
     "keeps the radio's own factory adjustments, production and serial numbers.\n"
     "Between radios it says \"connect the next radio and switch it on\" and waits\n"
     "for it. A radio that fails is logged and the run goes on with the next one.\n"
     "Ctrl+C while waiting for a radio ends the run; during a radio it ends the run\n"
     "after that radio, never in the middle of a write. Exit status 0 when every\n"
     "radio (all N with --count) was programmed, 1 otherwise.\n"
     "  --count N        stop after N radios (default: until Ctrl+C)\n"
     "  --ani-start CODE give the radios the ANI codes CODE, CODE+1, ... (decimal,\n"
     "                   keeping CODE's width: 0099 -> 0099, 0100, ...); refused when\n"
     "                   the last code would need more digits\n"
     "  --log LOG.csv    append one line per radio (created with a header): time,\n"
     "                   serial number, production number, model, band, ANI, result\n"
     "                   (ok or the failure), SHA-256 of the image written and of the\n"
     "                   image read before (each as a 430-byte document with split 0)\n"
     "  --verify         read each radio back after its write (switch it off and on\n"
     "                   when asked) and compare; a difference fails that radio\n"
     "  --yes            do not ask before starting (asked only on a terminal)\n"
     "  --lang zh|en     language of the messages and the log's results\n"
     "  --device PATH    the serial device, or COM1..COM4 as mapped in the section\n"
     "                   [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)\n"
     "  --trace FILE     also write every byte on the wire to FILE as JSON lines\n",
     {"--device", "--count", "--ani-start", "--log", "--lang", "--trace"},
     1,
     1,
     RunProgram,
     {"--verify", "--yes"}},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

const Command* FindCommand(std::string_view name) {
  const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                               [&](const Command& c) { return c.name == name; });
  return it == kCommands.end() ? nullptr : &*it;
}

Exit UsageError(const Command& command, std::string_view problem, Context& context) {
  context.err << "rp58-cli " << command.name << ": " << problem << "\n"
              << "Usage: rp58-cli " << command.name << " " << command.synopsis << "\n"
              << "Try 'rp58-cli " << command.name << " --help'.\n";
  return Exit::Usage;
}

}  // namespace rp58::cli
