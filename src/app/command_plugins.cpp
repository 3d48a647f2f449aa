#include "app/command_plugins.h"

#include "grid/grid_editing.h"

namespace rp58 {

void InstallCommandPlugins(CommandPlugins& plugins) {
  // One line per family, e.g. plugins.upload = RunUploadSequence;
  InstallGridEditingPlugins(plugins);
}

}  // namespace rp58
