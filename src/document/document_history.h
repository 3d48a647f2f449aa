// The undo history of a document: one snapshot of the whole document data per
// step (the data is small), the name of each step, and which positions hold
// what a file (or, untitled, the radio just read) holds, so that undoing back
// to a saved state makes the document unmodified again.
//
// Position p (0..Steps()) is the state after the first p steps; Undo moves
// to p - 1, Redo to p + 1. Recording at a position below the end forgets the
// steps after it (a new branch).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "image/document_data.h"

namespace rp58 {

// A step's name: a string-table id, or a command id whose menu text names it,
// with the "%1" argument (channel numbers, "3–6").
struct StepName {
  int id = 0;
  std::string arg;
  friend bool operator==(const StepName&, const StepName&) = default;
};

// "3" for one channel, "3–6" for a run.
std::string ChannelRange(int first, int last);

// What one step restores.
struct DocumentState {
  DocumentData data;
  std::string fileName;
  bool loadedFromFile = false;
};

class DocumentHistory {
 public:
  // Older steps are forgotten beyond this many.
  static constexpr std::size_t kMaxSteps = 500;

  DocumentHistory();

  // Forgets every step; `start` is position 0, holding what `start.fileName`
  // holds when `clean`.
  void Reset(const DocumentState& start, bool clean);
  // True when `state` differs from the current position in what the radio
  // or the document file would hold (the packed image, the split) or in the
  // document's flags. The file name alone is no change.
  bool Differs(const DocumentState& state) const;
  // Records `state` as the step `name` after the current position when it
  // Differs; true when recorded.
  bool Record(const DocumentState& state, StepName name);
  // The current position is what `fileName` now holds (after a save or a
  // read that left the document unmodified). A file holds one position;
  // with `alsoOthers` (an untitled document, which no file holds) the
  // positions marked before stay marked too.
  void MarkClean(const std::string& fileName, bool alsoOthers = false);
  // The document took a new file name without a step (Save As, a read of
  // what it already held): the current position carries it from now on.
  void Rename(const std::string& fileName);
  bool IsClean(const std::string& fileName) const;

  bool CanUndo() const { return position_ > 0; }
  bool CanRedo() const { return position_ + 1 < states_.size(); }
  // The step Undo (Redo) would take back (do again); empty when none.
  StepName UndoName() const;
  StepName RedoName() const;
  // Moves one position and returns its state; nullptr when there is none.
  // `fileChanged` tells whether the step moved over changed the file name
  // (a read, a band template), so the document takes the name the returned
  // state had; otherwise the document keeps its name.
  const DocumentState* Undo(bool& fileChanged);
  const DocumentState* Redo(bool& fileChanged);

  std::size_t Position() const { return position_; }
  std::size_t Steps() const { return states_.size() - 1; }

 private:
  struct Entry {
    DocumentState state;
    StepName name;           // of the step that led here (none for position 0)
    std::string fileBefore;  // the file name before and after that step
    std::string fileAfter;
    std::array<std::uint8_t, kImageSize> packed{};
  };
  static Entry MakeEntry(const DocumentState& state, StepName name);
  static bool SameContent(const Entry& a, const Entry& b);

  std::vector<Entry> states_;
  std::size_t position_ = 0;
  // File name -> the positions whose data that file holds.
  std::map<std::string, std::set<std::size_t>> clean_;
};

}  // namespace rp58
