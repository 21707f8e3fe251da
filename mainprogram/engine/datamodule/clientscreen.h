#pragma once
// What the data module needs of the main window, and nothing more. The main
// window implements this interface and hands it to the data module; the
// engine itself never knows a widget. Tests install a recording fake.
namespace zelvo {

class ClientScreen {
public:
  virtual ~ClientScreen() = default;

  // NoEmptyRecord on the children grid: refreshes the grid and cancels a
  // pending child row (edit or insert) whose columns are all empty. Runs
  // before the children table's pending edit is posted.
  virtual void NoEmptyRecordKinderen() = 0;

  // Shows or hides the label "Partner" and the partner's result fields; the
  // calculation shows them when the client has a fiscal partner.
  virtual void ShowPartnerColumn(bool visible) = 0;
};

}  // namespace zelvo
