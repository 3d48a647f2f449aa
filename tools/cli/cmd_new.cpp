/*
 * Creates a document with default contents and saves it to the given path. VHF is the starting
 * band, so the band-specific defaults are applied over the general ones only for UHF, and a wrong
 * --band stops before any file is written.
 */
#include "cli_files.h"
#include "cli_text.h"
#include "commands.h"

namespace rp58::cli {

Exit RunNew(const Arguments& args, Context& context) {
  Band band = Band::Vhf;
  if (const std::string* value = args.Option("--band")) {
    if (*value == "uhf") {
      band = Band::Uhf;
    } else if (*value != "vhf") {
      return UsageError(*FindCommand("new"), CliText("--band 必须为 vhf 或 uhf"), context);
    }
  }
  DocumentData data;
  SetDocumentDefaults(data);
  if (band == Band::Uhf) {
    data.EditHardware().ApplyBandDefaults(band, data.EditDefaultSplit(), data.EditCameFromRadio());
    data.EditChannels().ResetForBand(band);
  }
  data.Packed();
  return SaveDocumentFile(args.operands[0], data, context.prompter) ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
