// Sending an image into the radio (the clone write), plain and checked.
#pragma once

#include <functional>
#include <string>

#include "clone/clone_context.h"
#include "document/read_archive.h"
#include "image/radio_image.h"

namespace rp58 {

class DocumentData;
class Prompter;

// Sends the write request, the header 21 01 A9, the 422 bytes of `image` and
// their sum, and waits up to 30 reads (about 15 s) for the answer; silence
// starts a new attempt. The radio must already expect a block. `progress`
// goes up by one per step, 427 on a clean run. True when the radio answered
// 0x06. Failures show their message; a cancel returns false silently.
bool CloneWrite(CloneContext& ctx, const RadioImage& image, int& progress);

// What Download does: reads the radio into `radio` (CloneRead), refuses a
// radio whose hardware identity differs (in service mode the user may go on),
// takes the radio's own adjustment and marketing bytes into `doc` (see the
// rules in clone_write.cpp), repacks and writes the merged image. 853 progress
// steps on a clean run. `doc` keeps the merge even when the write fails, so
// the caller unpacks it in every case. `marketingEdited` is cleared once the
// document's marketing bytes have been written.
struct CheckedWriteHooks {
  // Right after a good read, before any check: e.g. keeping the read.
  std::function<void(const RadioImage& radio)> afterRead;
  // After the merge, before the write: false stops without writing (the
  // hook shows its own message, if any).
  std::function<bool(const RadioImage& radio, const RadioImage& merged)> beforeWrite;
  // After a good read when the write then did not begin (a refusal, a
  // cancel, the other hardware): e.g. the kept read relabelled.
  std::function<void(const RadioImage& radio)> notWritten;
};
bool CloneWriteChecked(CloneContext& ctx, DocumentData& doc, RadioImage& radio, int& progress,
                       bool serviceMode, bool& marketingEdited,
                       const CheckedWriteHooks& hooks = {});

// What a checked write does when the radio's read could not be archived:
// the radio's old memory would be lost.
enum class UnkeptRead {
  kRefuse,  // nothing written: string 5008 with the reason (the CLI without --no-archive)
  kAsk,     // string 5007 with the reason, a yes/no question (the GUI)
  kWrite,   // string 4203 as a warning, then the write (--no-archive)
};
// `next` with the archive first: `keep` keeps each read as the read before
// the write and returns "" or why it could not; before the write, a read
// that was not kept is handled by `policy` through `prompter` (the
// transfer's own), then `next`'s check. When the write does not begin,
// `keep` is called again with kNotWritten (its answer ignored), so the
// archive does not name that read as the one before a write.
CheckedWriteHooks ArchiveBeforeWrite(std::function<std::string(const RadioImage&, ReadKind)> keep,
                                     UnkeptRead policy, Prompter& prompter,
                                     CheckedWriteHooks next = {});

// The merge of the checked write: the packed image with the radio's own bytes
// of `radio` (outside service mode the adjustment block 244-271 and the
// marketing block 408-417; in service mode see clone_write.cpp) taken into
// `doc` (TakeImage as a merge: unpacked, packed again with the checksum). Returns whether the document's marketing bytes
// were kept (service mode with `marketingEdited`).
bool MergeRadioBytes(DocumentData& doc, const RadioImage& radio, bool serviceMode,
                     bool marketingEdited);

// Writing a radio's earlier read back into it (after a failed write or
// verify): the read as it was, with the radio's own adjustment (244-271) and
// marketing (408-417) blocks and the checksum stored again. No setting group
// repacks it, so every byte of the read goes back as it was read.
RadioImage WriteBackImage(const RadioImage& read, const RadioImage& radio);
// The checked write of `read`: reads the radio into `radio`, refuses other
// hardware (string 87) and a radio with another serial number (string 5615),
// then writes WriteBackImage into `written`. 853 steps on a clean run.
bool CloneWriteBack(CloneContext& ctx, const RadioImage& read, RadioImage& radio,
                    RadioImage& written, int& progress, const CheckedWriteHooks& hooks = {});

// Whether the two images have the same hardware identity (bytes 238-241, 252).
bool SameHardwareIdentity(const RadioImage& a, const RadioImage& b);

}  // namespace rp58
