// Feeds arbitrary files to the document load path: the Open check, the
// framework open (probe, read, unpack), the pack of a save and the raw view.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "alignment/raw_view.h"
#include "document/document.h"

namespace {

class SilentPrompter : public rp58::Prompter {
 public:
  void ShowMessage(int, const std::string&, rp58::MessageIcon) override {}
  bool AskYesNo(int, const std::string&) override { return false; }
  bool AskOkCancel(int, const std::string&, rp58::MessageIcon) override { return false; }
  rp58::Answer AskYesNoCancel(int, const std::string&) override { return rp58::Answer::Cancel; }
  rp58::Answer AskSaveChanges(const std::string&) override { return rp58::Answer::Cancel; }
  std::optional<std::string> ChooseOpenPath(const rp58::FileDialogOptions&) override { return {}; }
  std::optional<std::string> ChooseSavePath(const rp58::FileDialogOptions&) override { return {}; }
};

// Made once, removed at exit. The text is never freed, so the exit handler
// can still use it.
const std::string& WorkDirectory() {
  static const std::string* const dir = [] {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/rp58-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] {
      ::unlink((WorkDirectory() + "/input.P58").c_str());
      ::rmdir(WorkDirectory().c_str());
    });
    return new std::string(pattern);
  }();
  return *dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WorkDirectory() + "/input.P58";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size)) std::abort();
  ::close(fd);

  SilentPrompter prompter;
  (void)rp58::CheckDocumentFile(path);
  rp58::Document doc(prompter, WorkDirectory() + "/no-templates");
  if (!doc.FrameworkOpen(path)) return 0;

  rp58::PackAll(doc.Data());
  const auto bytes = rp58::EncodeDocumentFile(doc.Data().RawImage(), doc.Data().DefaultSplit());
  std::size_t text = 0;
  for (int row = 0; row < rp58::kRawViewRows; ++row)
    for (int col = 0; col < rp58::kRawViewCols; ++col)
      text += rp58::RawViewCellText(bytes, row, col).size();
  if (text == 0) std::abort();
  return 0;
}
