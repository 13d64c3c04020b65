/*
 * Lets the user edit the addresses searched one by one and the sending rate. The constructor lays
 * the stored list out one entry per line and shows which families cannot be searched this way. OK
 * runs accept(), which closes the dialog only if the list parses; the caller then takes the result
 * from values(), which turns the lines back into a single text.
 */
#include "finder/TargetsDialog.h"

#include "core/AppConfig.h"
#include "core/SearchTargets.h"
#include "gui/UserPrompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TargetsDialog::TargetsDialog(const Values &current, const QStringList &limits, const QString &warningCaption,
                             QWidget *parent)
    : QDialog(parent), m_warningCaption(warningCaption)
{
  setObjectName(QStringLiteral("TargetsDialog"));
  setWindowTitle(tr("搜索地址"));

  auto *listLabel = new QLabel(tr("要逐个搜索的地址 (路由器后面的摄像机), 每行一项: 一个地址, 地址范围 A-B, "
                                  "或最大到 /16 的网段:"),
                               this);
  listLabel->setWordWrap(true);
  m_targets = new QPlainTextEdit(this);
  m_targets->setObjectName(QStringLiteral("edtTargets"));
  // Tab moves on to the next control instead of being typed into the list, so the dialog can be
  // worked by keyboard.
  m_targets->setTabChangesFocus(true);
  m_targets->setPlainText(SearchTargets::Entries(current.targets).join(u'\n'));
  listLabel->setBuddy(m_targets);
  m_targets->setAccessibleName(tr("搜索地址"));
  auto *offNote = new QLabel(tr("列表为空时不按地址搜索。"), this);

  auto *rateLabel = new QLabel(tr("发送速率 (每秒数据包):"), this);
  m_rate = new QSpinBox(this);
  m_rate->setObjectName(QStringLiteral("spbRate"));
  // The range comes before the value: a spin box starts with 0 to 99 and would cut a rate of 200
  // down to 99.
  m_rate->setRange(1, AppConfig::kMaxTargetRate);
  m_rate->setValue(current.ratePerSecond);
  rateLabel->setBuddy(m_rate);
  auto *rateRow = new QHBoxLayout;
  rateRow->addWidget(rateLabel);
  rateRow->addWidget(m_rate);
  rateRow->addStretch();

  m_limits = new QLabel(this);
  m_limits->setObjectName(QStringLiteral("lblLimits"));
  // Plain text keeps the reasons from being read as markup.
  m_limits->setTextFormat(Qt::PlainText);
  m_limits->setWordWrap(true);
  // Without limits the label is hidden and takes no room in the layout.
  if (limits.isEmpty()) {
    m_limits->hide();
  } else {
    QStringList lines{tr("以下系列的摄像机不能按地址搜索:")};
    for (const QString &why : limits)
      lines << QStringLiteral("• ") + why;
    m_limits->setText(lines.join(u'\n'));
  }

  m_ok = new QPushButton(tr("确定"), this);
  m_ok->setObjectName(QStringLiteral("btnOK"));
  m_ok->setDefault(true);
  m_cancel = new QPushButton(tr("取消"), this);
  m_cancel->setObjectName(QStringLiteral("btnCancel"));
  connect(m_ok, &QPushButton::clicked, this, &TargetsDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &TargetsDialog::reject);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(listLabel);
  layout->addWidget(m_targets, 1);
  layout->addWidget(offNote);
  layout->addLayout(rateRow);
  layout->addWidget(m_limits);
  layout->addLayout(buttons);
  // At least 480 by 400, and larger where the translated texts need more.
  resize(sizeHint().expandedTo(QSize(480, 400)));
}

TargetsDialog::Values TargetsDialog::values() const
{
  // Entries are joined with a comma and a space, so two lines A and B come back as "A, B". The
  // text is not checked here; accept() has done that before the dialog closes as accepted.
  return {SearchTargets::Entries(m_targets->toPlainText()).join(QStringLiteral(", ")), m_rate->value()};
}

// Replaces the dialog's own accept, so a list with an error keeps the dialog open with the focus
// back in the list.
void TargetsDialog::accept()
{
  const TargetList parsed = SearchTargets::Parse(m_targets->toPlainText());
  if (!parsed.ok()) {
    // The text stays as typed, so one typo does not cost the rest of a long list.
    ShowMsgBox(this, tr("搜索地址有误, 请改正: %1").arg(parsed.error), m_warningCaption,
               MsgBox::Ok | MsgBox::IconWarning);
    m_targets->setFocus();
    return;
  }
  QDialog::accept();
}
