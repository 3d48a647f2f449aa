// Dialog 102 "硬件参数": the hardware settings, editable in service mode
// only. Edits the document's own HardwareSettings; Cancel unpacks the image
// again, which undoes every change including a band reset of the channels.
#pragma once

#include "dialogs/settings_dialog.h"

namespace rp58 {

class CHardwareDlg : public CSettingsDialog {
  Q_OBJECT

 public:
  static constexpr int kId = 102;
  enum : int {
    kModel = 2005,
    kBand = 2006,
    kRange = 2007,
    kCrystal = 2000,
    kFirstIf = 2001,
    kInjection = 2008,
    kSpacing = 2009,
    kDcsRx = 2010,
    kDcsTx = 2011,
    kSqlRelease = 2012,
    kSqlAttack = 2013,
    kSqlHysteresis = 2014,
    kRxSaveOff = 2015,
    kCtcssRelease = 2016,
    kTemperature = 2017,
  };

  CHardwareDlg(DialogContext& context, QWidget* parent = nullptr);

  // The change flags the main window reads after the run (false after Cancel).
  bool BandChanged() const { return bandChanged_; }
  bool ModelChanged() const { return modelChanged_; }
  bool RefitNeeded() const { return refit_; }
  bool OtherChanged() const { return otherChanged_; }
  int RefreshCode() const override;

 protected:
  void InitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void FillLists();
  void ShowValues();
  void OnListChanged(int id, int position);
  void OnBandChanged(int position);

  // The document's hardware group, which the dialog edits in place; taken
  // afresh at each use, so every change marks the image stale.
  HardwareSettings& Hw() { return context_.doc.EditHardware(); }
  double split_ = 0.0;
  bool cameFromRadio_ = false;
  bool bandChanged_ = false;
  bool modelChanged_ = false;
  bool refit_ = false;
  bool otherChanged_ = false;
};

}  // namespace rp58
