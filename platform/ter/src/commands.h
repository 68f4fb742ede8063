#pragma once
// The control's numbered commands: one table gives each its enabled rule, its check rule and
// what it does.

namespace ter {

class TerWindow;

bool commandKnown(int command);
bool commandEnabled(TerWindow& window, int command);
bool commandChecked(TerWindow& window, int command);
// Runs an enabled command; false when it is unknown or disabled.
bool runCommand(TerWindow& window, int command);
int commandCount();

}  // namespace ter
