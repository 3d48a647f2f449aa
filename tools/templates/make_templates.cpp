// Writes the four band templates (one per channel spacing code) from the
// defaults into the directory named on the command line.
#include <cstdio>
#include <string>

#include "base/safe_file.h"
#include "document/document_file.h"
#include "document/templates.h"
#include "image/document_data.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: rp58-make-templates DIRECTORY\n");
    return 2;
  }
  for (int code = 0; code < rp58::kTemplateCount; ++code) {
    rp58::DocumentData data;
    rp58::SetDocumentDefaults(data);
    const rp58::Band band = code >= 2 ? rp58::Band::Uhf : rp58::Band::Vhf;
    if (band == rp58::Band::Uhf) {
      data.EditHardware().ApplyBandDefaults(band, data.EditDefaultSplit(),
                                            data.EditCameFromRadio());
      data.EditChannels().ResetForBand(band);
    }
    data.EditHardware().SetSpacing(code);
    data.Packed();
    // Unpacking chooses the range table; packing again derives the channels'
    // offsets from it, so a loaded template packs to the same bytes.
    data.Repacked();
    const auto bytes = rp58::EncodeDocumentFile(data.RawImage(), data.DefaultSplit());
    const std::string path = rp58::JoinPath(argv[1], rp58::TemplateName(code));
    if (rp58::WriteFileAtomically(path, bytes.data(), bytes.size()) != rp58::AtomicWrite::Ok) {
      std::fprintf(stderr, "rp58-make-templates: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
