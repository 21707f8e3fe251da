#pragma once
// Hangs the record rules on the data module's components: the events of the
// client, children and miscellaneous-facts tables and of their fields, and
// the state display of the data sources the main window's pages bind to.
// Field events are attached each time their table opens (a table makes its
// field objects anew when it opens). Handlers already set stay and run first.
namespace zelvo {

class TDataModule1;

void InstallRecordRules(TDataModule1& dm);

}  // namespace zelvo
