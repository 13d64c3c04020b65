#pragma once

#include "camweb/WifiTypes.h"
#include "wireless/WifiDialog.h"

#include <memory>

namespace Ui {
class TfrmSetWifi;
}

// Wireless settings of a K8 or W camera (the two share their configuration pages): read when
// shown, access points listed on Search, SSID and security edited, Set sends them and reboots
// the camera once it confirmed.
class TfrmSetWifi : public TWifiDialog
{
  Q_OBJECT

public:
  explicit TfrmSetWifi(QWidget *parent = nullptr);
  ~TfrmSetWifi() override;

  // 7 for a K8 camera, 2 for a W camera.
  void setDevtype(int nDevType) { m_devtype = nDevType; }
  int Devtype() const { return m_devtype; }

public Q_SLOTS:
  void btnsearchClick();
  void lstWifiClick();
  void cbbsmodeChange();
  void btnsetClick();

private:
  void FormCreate();
  void FormShow() override;
  QList<SentValue> sentValues() const override;
  QList<QWidget *> sentControls() const;
  void ApplyLanguage();
  void FillApList();
  void showSettings(const CgiWifiSettings &s);
  void showWepSettings(const CgiWifiSettings &s);
  CgiWifiChoice choice() const;
  bool k8() const;

  std::unique_ptr<Ui::TfrmSetWifi> ui;
  int m_devtype = 0;
  QList<CgiAccessPoint> m_aps; // the last scan that answered
  bool m_filling = false;
  QString fstrtishi, fwifis, fwifif, fusertishi;
};
