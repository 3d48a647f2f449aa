/*
 * Runs the radio's alignment mode over a byte link, with questions, waits and full transfers left
 * to the host. Run ties the steps together: Enter, the caller's dialog, Exit, then a reread of the
 * document from its image. Between them, BeginAdjust, any number of MoveTo calls and EndAdjust
 * form one adjustment of the channel in channel_. changed_ links the parts: storing or restoring
 * values sets it, and Exit offers the write only when it is set.
 */
#include "alignment/alignment_session.h"

#include "alignment/align_texts.h"
#include "clone/byte_io.h"
#include "clone/clone_protocol.h"
#include "image/image_layout.h"

namespace rp58 {

namespace {
constexpr int kBeforeEnterMs = 20;
constexpr int kAfterEnterMs = 1500;
constexpr int kBeforePollAnswerMs = 10;
constexpr int kAfterPollAnswerMs = 200;
}  // namespace

AlignmentSession::EntryResult AlignmentSession::Run(
    const std::function<bool(AlignmentSession&)>& dialog) {
  const EntryResult entry = Enter();
  if (entry == EntryResult::kEntered) {
    host_.Refresh();
    // With the flag cleared Exit still ends the mode but asks for no write, and RereadGroups below
    // drops the adjusted values.
    if (!dialog(*this)) ClearChanged();
    Exit();
  }
  doc_.RereadGroups();
  host_.Refresh();
  return entry;
}

AlignmentSession::EntryResult AlignmentSession::Enter() {
  // entryStop_ is set ahead of each step, so an early return leaves it naming the step that
  // failed.
  entryStop_ = EntryStop::kDeclined;
  if (!host_.AskCaution()) return EntryResult::kDeclined;
  entryStop_ = EntryStop::kRead;
  doc_.Packed();
  doc_.SetCameFromRadio(false);

  bool read = false;
  // The first attempt without a poll triggers the one full read; later misses only listen again.
  // If the poll comes at once nothing is read, and hasAsRead_ is not set here.
  for (int attempt = 0; attempt < kPollAttempts; ++attempt) {
    host_.Idle();
    std::uint8_t b = 0;
    if (ReceiveByte(link_, b) == ByteResult::kOk && b == clone::kPoll) break;
    if (read) continue;
    read = true;
    if (!host_.ReadRadio()) return EntryResult::kFailed;
    doc_.RereadGroups();  // the read replaced the image
    if (!doc_.CameFromRadio()) return EntryResult::kFailed;
    asRead_ = doc_.RawImage();
    hasAsRead_ = true;
    (void)SendByte(link_, kBareAfterRead);
  }

  host_.Wait(kBeforeEnterMs);
  entryStop_ = EntryStop::kModeSwitch;
  if (SendByte(link_, kBareEnterAlignment) != ByteResult::kOk) return EntryResult::kFailed;
  host_.Wait(kAfterEnterMs);

  channel_ = 0;
  entryStop_ = EntryStop::kChannelSelect;
  if (!SelectChannel(0)) return EntryResult::kFailed;
  entryStop_ = EntryStop::kNone;
  Send(RfFrequencyCommand(doc_.Hardware().AlignmentByte(layout::align::kRfAuxiliary),
                          static_cast<std::uint8_t>(ItemValue(AlignItem::kRfFrequency).value)));
  changed_ = false;
  return EntryResult::kEntered;
}

bool AlignmentSession::RestoreValuesAsRead() {
  if (!hasAsRead_) return false;
  for (std::size_t at = layout::kAlignmentOffset;
       at < layout::kAlignmentOffset + layout::kAlignmentSize; ++at) {
    doc_.EditHardware().SetAlignmentByte(at, asRead_[at]);
  }
  // The offsets are derived from the hardware values just replaced, so every channel is worked out
  // again.
  for (ChannelEntry& e : doc_.EditChannels().channels) {
    ChannelTable::DeriveTransmitOffsets(e, doc_.Hardware());
    ChannelTable::DeriveReceiveOffsets(e, doc_.Hardware());
  }
  changed_ = true;
  return true;
}

bool AlignmentSession::SelectChannel(int index) {
  if (index < 0 || index >= ChannelTable::kChannels) return false;
  selectResult_ = SendAlignCommand(link_, SelectChannelCommand(index));
  if (selectResult_ != AlignResult::kOk) return false;
  // Moves only after the radio's confirmation, and before the level is sent, because ItemValue
  // reads the current channel.
  channel_ = index;
  Send(LevelCommand(static_cast<std::uint8_t>(ItemValue(AlignItem::kRxSensitivity).value)));
  return true;
}

bool AlignmentSession::SelectFirstListedChannel() {
  const std::vector<int> numbers = AlignmentChannelNumbers(doc_.Channels());
  if (numbers.empty()) return false;
  return numbers.front() - 1 == channel_ || SelectChannel(numbers.front() - 1);
}

int AlignmentSession::BeginAdjust(AlignItem item) {
  item_ = item;
  adjusting_ = true;
  transmitting_ = false;
  startResult_ = AlignResult::kOk;
  if (item != AlignItem::kRxSensitivity) startResult_ = SendAlignCommand(link_, StartTransmitCommand());
  // The radio gets the channel's other stored levels too, so that the item is adjusted under the
  // channel's own settings. The tone command is optional and skipped when ItemCommand gives none.
  if (item != AlignItem::kRxSensitivity && startResult_ == AlignResult::kOk) {
    transmitting_ = true;
    const HardwareSettings& hw = doc_.Hardware();
    const auto value = [this](AlignItem i) {
      return static_cast<std::uint8_t>(ItemValue(i).value);
    };
    Send(LevelCommand(value(AlignItem::kRfPower)));
    Send(MicSensitivityCommand(value(AlignItem::kMicSensitivity)));
    Send(DeviationCommand(value(AlignItem::kMaxDeviation)));
    if (const auto tone =
            ItemCommand(hw, Channel(), AlignItem::kToneDeviation, value(AlignItem::kToneDeviation)))
      Send(*tone);
  }
  value_ = ItemValue(item).value;
  return value_;
}

bool AlignmentSession::MoveTo(int position) {
  if (!adjusting_ || position < 0 || position > 255) return false;
  moveResult_ = AlignResult::kOk;
  // Nothing is sent for the value already set: 120 after 120 succeeds at once.
  if (position == value_) return true;
  // Output power moved while not transmitting is only remembered in value_, with no command sent.
  if (item_ != AlignItem::kRfPower || transmitting_) {
    const auto command =
        ItemCommand(doc_.Hardware(), Channel(), item_, static_cast<std::uint8_t>(position));
    if (!command) return false;
    moveResult_ = SendAlignCommand(link_, *command);
    if (moveResult_ != AlignResult::kOk) return false;
  }
  value_ = position;
  return true;
}

void AlignmentSession::EndAdjust(bool confirmed) {
  // Makes a second call harmless: no further stop command and no second store.
  if (!adjusting_) return;
  stopResult_ = SendAlignCommand(link_, StopTransmitCommand());
  if (confirmed) {
    // Stores to channel_ as it is now, so the channel must stay the same from BeginAdjust on.
    StoreAlignItem(doc_.EditHardware(), doc_.EditChannels(), channel_, item_, value_);
    changed_ = true;
  }
  adjusting_ = false;
  transmitting_ = false;
}

void AlignmentSession::Exit() {
  Send(EndAlignmentCommand());
  // Listens at most kExitReads times for the poll and answers the first one.
  for (int read = 0; read < kExitReads; ++read) {
    host_.Idle();
    std::uint8_t b = 0;
    if (ReceiveByte(link_, b) != ByteResult::kOk || b != clone::kPoll) continue;
    host_.Wait(kBeforePollAnswerMs);
    (void)SendByte(link_, clone::kPollAnswer);
    host_.Wait(kAfterPollAnswerMs);
    break;
  }
  if (!changed_ || !host_.AskOverwrite()) return;
  // Packs the adjusted values into the image first, since the write sends the image; bytes still
  // waiting on the link are dropped before it starts.
  doc_.Packed();
  link_.PurgeRx();
  host_.WriteRadio();
}

}  // namespace rp58
