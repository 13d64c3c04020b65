#pragma once

#include "camweb/WifiTypes.h"
#include "wireless/WifiDialog.h"

#include <array>
#include <memory>

namespace Ui {
class Tfrmk5setwifi;
}

// Wireless settings of a K5 camera: on/off, SSID, security type and key. Apply sends them and
// reboots the camera once it reported success.
class Tfrmk5setwifi : public TWifiDialog
{
  Q_OBJECT

public:
  explicit Tfrmk5setwifi(QWidget *parent = nullptr);
  ~Tfrmk5setwifi() override;

public Q_SLOTS:
  void btnsearchClick();
  void lstwifiClick();
  void cbbsafemodeChange();
  void cbbselectChange();
  void btn1Click();
  void rbopenClick();
  void rbcloseClick();

private:
  void FormCreate();
  void FormShow() override;
  QList<SentValue> sentValues() const override;
  void ApplyLanguage();
  void ReadWirelessSettings();
  void showSettings(const K5WifiSettings &s);
  void FillApList();
  bool confirmKey();

  std::unique_ptr<Ui::Tfrmk5setwifi> ui;
  std::array<QString, 4> m_keys; // WEP keys 1-4 as read, updated by an apply
  QList<K5AccessPoint> m_aps;
  bool m_keysRead = false; // m_keys hold what the camera reported
  bool m_filling = false;
  QString fts, fsuccesssinfo, ferrorinfo;
};
