// One run of the alignment mode: the entry (caution, read, poll, mode
// switch), the live adjustment of one item at a time on the chosen channel,
// and the exit (end command, poll answer, optional write).
//
// The adjusted values live in the document's HardwareSettings; the image is
// packed from them only for the write at the exit, and the final RereadGroups
// drops whatever was not written.
#pragma once

#include <cstdint>
#include <functional>

#include "alignment/align_item.h"
#include "alignment/align_link.h"
#include "image/document_data.h"

namespace rp58 {

// What the run needs from the desktop.
class AlignmentHost {
 public:
  virtual ~AlignmentHost() = default;
  // sid::kAlignmentCaution with Yes and No; true for Yes.
  virtual bool AskCaution() = 0;
  // The radio read of the progress window (mode 2) into the document's
  // image; it sets the came-from-radio flag when it replaced the image.
  // False ends the entry: the user cancelled, or the image was not replaced.
  virtual bool ReadRadio() = 0;
  // String 100 with Yes and No; true for Yes.
  virtual bool AskOverwrite() = 0;
  // The direct write of the progress window (mode 3) of the document's
  // image.
  virtual void WriteRadio() = 0;
  // Waits `ms` milliseconds while the windows keep painting.
  virtual void Wait(int ms) = 0;
  // Called before each blocking read for the radio's poll at the entry and
  // the exit (each takes up to about half a second): a chance to paint.
  virtual void Idle() {}
  // The main window's refresh of the whole grid.
  virtual void Refresh() {}
};

class AlignmentSession {
 public:
  static constexpr int kPollAttempts = 30;
  static constexpr int kExitReads = 5;

  AlignmentSession(DocumentData& doc, ByteLink& link, AlignmentHost& host)
      : doc_(doc), link_(link), host_(host) {}

  enum class EntryResult : std::uint8_t { kDeclined, kFailed, kEntered };
  // Where the last Enter stopped, for a caller that tells the user what the
  // radio was left in (the dialogs end silently).
  enum class EntryStop : std::uint8_t {
    kNone,           // entered
    kDeclined,       // the caution answered No: nothing sent
    kRead,           // the read failed or was declined: not in the alignment mode
    kModeSwitch,     // the bare switch byte failed on the line
    kChannelSelect,  // in the alignment mode, but channel 1 failed (LastSelectResult)
  };

  // The whole command on the packed image: entry; on success a refresh,
  // `dialog` (true for OK; Cancel clears the alignment-changed flag) and the
  // exit; then RereadGroups and a refresh in every case.
  EntryResult Run(const std::function<bool(AlignmentSession&)>& dialog);

  EntryResult Enter();
  void Exit();
  EntryStop LastEntryStop() const { return entryStop_; }

  const DocumentData& Doc() const { return doc_; }
  int CurrentChannel() const { return channel_; }
  const ChannelEntry& Channel() const { return doc_.Channels().channels[channel_]; }
  AlignValue ItemValue(AlignItem item) const {
    return AlignItemValue(doc_.Hardware(), Channel(), item);
  }

  // Selects channel index 0..15 on the radio (0x30, then 0x32 with its
  // receive sensitivity value). False when 0x30 failed; the current channel
  // stays.
  bool SelectChannel(int index);
  // The radio's answer to the last 0x30.
  AlignResult LastSelectResult() const { return selectResult_; }

  // What the dialog does when it opens: when the first channel of its list
  // (the first channel in use) is not the current one, selects it on the
  // radio, so that the list, the values and the radio agree. False when the
  // radio refused it or no channel is in use.
  bool SelectFirstListedChannel();

  // Prepares the radio for `item` on the current channel (transmitting for
  // items 0 to 4) and returns the starting value.
  int BeginAdjust(AlignItem item);
  bool Adjusting() const { return adjusting_; }
  AlignItem AdjustedItem() const { return item_; }
  bool Transmitting() const { return transmitting_; }
  // The answers to the last start (0x36) and stop (0x37) of transmitting,
  // and to the last value sent by MoveTo. The dialogs do not look at them;
  // the command-line tool does.
  AlignResult StartTransmitResult() const { return startResult_; }
  AlignResult StopTransmitResult() const { return stopResult_; }
  AlignResult LastMoveResult() const { return moveResult_; }
  int AdjustValue() const { return value_; }
  // A slider movement: sends `position` with the item's command. True when
  // it became the current value (a position equal to it needs nothing);
  // false when the radio refused it and the slider must go back.
  bool MoveTo(int position);
  // Stops transmitting (in every case); with `confirmed`, stores the value
  // and sets the alignment-changed flag.
  void EndAdjust(bool confirmed);

  // The factory values (alignment bytes 254-271) as the entry read them
  // from the radio; kept before anything is adjusted.
  bool HasValuesAsRead() const { return hasAsRead_; }
  // Puts the values as read back into the document and marks them changed,
  // so that the exit writes them into the radio. False before a read.
  bool RestoreValuesAsRead();

  bool Changed() const { return changed_; }
  void ClearChanged() { changed_ = false; }

 private:
  void Send(const AlignCommand& command) { (void)SendAlignCommand(link_, command); }

  DocumentData& doc_;
  ByteLink& link_;
  AlignmentHost& host_;
  int channel_ = 0;
  bool changed_ = false;
  bool adjusting_ = false;
  bool transmitting_ = false;
  AlignItem item_ = AlignItem::kRfPower;
  int value_ = 0;
  RadioImage asRead_{};
  bool hasAsRead_ = false;
  EntryStop entryStop_ = EntryStop::kNone;
  AlignResult selectResult_ = AlignResult::kOk;
  AlignResult startResult_ = AlignResult::kOk;
  AlignResult stopResult_ = AlignResult::kOk;
  AlignResult moveResult_ = AlignResult::kOk;
};

}  // namespace rp58
