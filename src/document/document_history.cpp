/*
 * Keeps the undo steps as whole snapshots in one vector, with a position marking the current one.
 * Each snapshot made from a document also carries its packed image, which helps tell a real change
 * from an unchanged document. Recording cuts off the steps ahead, appends, and may drop the
 * oldest; the marks in clean_ are indexes into that vector, so they are trimmed and shifted with
 * it. Undo and redo only move the position and settle the file name.
 */
#include "document/document_history.h"

#include <algorithm>

namespace rp58 {

std::string ChannelRange(int first, int last) {
  if (last < first) std::swap(first, last);
  if (first == last) return std::to_string(first);
  return std::to_string(first) + "\u2013" + std::to_string(last);
}

// The vector must never be empty: Steps() subtracts one from its size, and Differs and Record read
// the entry at the position without a check.
DocumentHistory::DocumentHistory() { states_.push_back(Entry{}); }

DocumentHistory::Entry DocumentHistory::MakeEntry(const DocumentState& state, StepName name) {
  Entry e{state, std::move(name), {}, state.fileName, {}};
  // What the radio and the file would hold: the groups packed into a copy,
  // so that the document's own image is left as it stands.
  DocumentData packed = state.data;
  packed.Packed();
  e.packed = packed.RawImage().bytes;
  return e;
}

bool DocumentHistory::SameContent(const Entry& a, const Entry& b) {
  const DocumentData& x = a.state.data;
  const DocumentData& y = b.state.data;
  return a.packed == b.packed && x.DefaultSplit() == y.DefaultSplit() &&
         x.ToneFormat() == y.ToneFormat() && x.CameFromRadio() == y.CameFromRadio() &&
         x.MarketingEdited() == y.MarketingEdited();
}

void DocumentHistory::Reset(const DocumentState& start, bool clean) {
  states_.clear();
  states_.push_back(MakeEntry(start, {}));
  position_ = 0;
  clean_.clear();
  if (clean) clean_[start.fileName] = {0};
}

bool DocumentHistory::Differs(const DocumentState& state) const {
  return !SameContent(MakeEntry(state, {}), states_[position_]);
}

bool DocumentHistory::Record(const DocumentState& state, StepName name) {
  Entry entry = MakeEntry(state, std::move(name));
  if (SameContent(entry, states_[position_])) return false;
  // A new branch: the steps after the current position are gone, and so is
  // any file's claim on them.
  entry.fileBefore = states_[position_].state.fileName;
  states_.resize(position_ + 1);
  for (auto& [name, positions] : clean_)
    std::erase_if(positions, [this](std::size_t p) { return p > position_; });
  states_.push_back(std::move(entry));
  ++position_;
  // Position 0 is no step, so kMaxSteps + 1 entries are allowed. The 501st step makes 502 entries
  // at position 501; dropping the first leaves 501 at position 500. A mark on 0 goes with its
  // entry, and a mark on 7 becomes 6.
  if (states_.size() > kMaxSteps + 1) {
    states_.erase(states_.begin());
    --position_;
    for (auto& [name, positions] : clean_) {
      std::set<std::size_t> moved;
      for (std::size_t p : positions)
        if (p > 0) moved.insert(p - 1);
      positions = std::move(moved);
    }
  }
  return true;
}

void DocumentHistory::MarkClean(const std::string& fileName, bool alsoOthers) {
  std::set<std::size_t>& positions = clean_[fileName];
  if (!alsoOthers) positions.clear();
  positions.insert(position_);
}

// Leaves fileBefore and fileAfter as recorded, so Undo and Redo still judge by the names the step
// itself had.
void DocumentHistory::Rename(const std::string& fileName) {
  states_[position_].state.fileName = fileName;
}

bool DocumentHistory::IsClean(const std::string& fileName) const {
  const auto it = clean_.find(fileName);
  return it != clean_.end() && it->second.count(position_) != 0;
}

StepName DocumentHistory::UndoName() const {
  return CanUndo() ? states_[position_].name : StepName{};
}

StepName DocumentHistory::RedoName() const {
  return CanRedo() ? states_[position_ + 1].name : StepName{};
}

// The pointer leads into states_, so it holds only until the next Record or Reset. With nothing to
// undo, fileChanged is not set.
const DocumentState* DocumentHistory::Undo(bool& fileChanged) {
  if (!CanUndo()) return nullptr;
  const Entry& step = states_[position_];
  fileChanged = step.fileBefore != step.fileAfter;
  --position_;
  // The name before the step, which a rename since may have changed.
  if (fileChanged) states_[position_].state.fileName = step.fileBefore;
  return &states_[position_].state;
}

const DocumentState* DocumentHistory::Redo(bool& fileChanged) {
  if (!CanRedo()) return nullptr;
  ++position_;
  Entry& step = states_[position_];
  fileChanged = step.fileBefore != step.fileAfter;
  if (fileChanged) step.state.fileName = step.fileAfter;
  return &states_[position_].state;
}

}  // namespace rp58
