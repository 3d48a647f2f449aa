// What the clone protocols ask of the user: error boxes and one OK/Cancel
// question. The GUI marshals these to its thread and waits for the answer;
// the command-line tool prints them; tests record them.
#pragma once

#include <string>

namespace rp58 {

class ClonePrompter {
 public:
  virtual ~ClonePrompter() = default;
  // Error icon, OK button: string `id` with "%1" replaced by `arg`.
  virtual void ShowError(int id, const std::string& arg) = 0;
  // Error icon, OK and Cancel buttons; true for OK.
  virtual bool AskOkCancel(int id) = 0;
};

}  // namespace rp58
