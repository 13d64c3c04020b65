#pragma once

#include "camweb/WifiTypes.h"
#include "wireless/WifiDialog.h"

#include <memory>

namespace Ui {
class TfrmW4SetWIFI;
}

// Wireless settings of a W4 camera: operation mode, wireless type, rate, channel, SSID,
// authentication and keys, read from and written to the camera's one wireless page.
class TfrmW4SetWIFI : public TWifiDialog
{
  Q_OBJECT

public:
  explicit TfrmW4SetWIFI(QWidget *parent = nullptr);
  ~TfrmW4SetWIFI() override;

public Q_SLOTS:
  void btnsearchClick();
  void lstWifiClick();
  void cbbauthtypeChange();
  void cbbWifitypeChange();
  void btnsetClick();

private:
  void FormCreate();
  void FormShow() override;
  QList<SentValue> sentValues() const override;
  void ApplyLanguage();
  void ReadSettingsXml(const W4WifiSettings &s);
  void FillApList();
  W4WifiChoice choice() const;

  std::unique_ptr<Ui::TfrmW4SetWIFI> ui;
  W4WifiSettings m_settings;
  QList<W4AccessPoint> m_aps;
  bool m_filling = false;
  QString fts, fsuccesssinfo, ferrorinfo;
};
