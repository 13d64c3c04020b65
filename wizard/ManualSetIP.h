#pragma once

#include "core/DevInfo.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class TfrmManualSetIP;
}
struct AdapterRecord;
class QLabel;
class QLineEdit;

// The camera's address, HTTP port, mask, gateway and DNS server edited by hand, with the
// computer's own values beside them as suggestions. It only collects values: the caller
// sends them. OK is refused, naming the box, while an address or the port is not valid, so
// a typo never moves a camera to where nobody can reach it.
class TfrmManualSetIP : public QDialog
{
  Q_OBJECT

public:
  // camera: the chosen camera's record; suggestion: the computer's adapter on its network
  // (nullptr: no suggestions).
  // `taken`: addresses "<" does not propose (the other listed cameras', this PC's).
  TfrmManualSetIP(const TDevInfo &camera, const AdapterRecord *suggestion, std::vector<QString> taken = {},
                  QWidget *parent = nullptr);
  ~TfrmManualSetIP() override;

  // The result, valid after OK.
  const TDevInfo &NData() const { return newdata; }

public Q_SLOTS:
  void btn1Click();
  void btn2Click();
  void btn3Click();
  void btn4Click();
  void btn5Click();
  void btnokClick();
  void btncancelClick();

private:
  void FormCreate();
  void FormShow(const AdapterRecord *suggestion);
  bool valuesAreValid();
  void refuse(QLabel *label, QWidget *box, const QString &text);

  std::unique_ptr<Ui::TfrmManualSetIP> ui;
  TDevInfo pdata;
  TDevInfo newdata;
  std::vector<QString> m_taken;
};
