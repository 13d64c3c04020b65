#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Search addresses…": the addresses the finder asks one by one (cameras behind a router,
// which a broadcast cannot reach) and the rate of those queries. OK takes the list only when
// every entry parses: a refused entry is named in a warning and the dialog stays open with the
// text as typed. Built in code: it is a box, a number and a note.
class TargetsDialog : public QDialog
{
  Q_OBJECT

public:
  struct Values
  {
    QString targets; // entries separated by ", " (as the settings keep them); empty: off
    int ratePerSecond = 0;
  };

  // `limits`: why some families cannot be found by address, one sentence each.
  TargetsDialog(const Values &current, const QStringList &limits, const QString &warningCaption,
                QWidget *parent = nullptr);

  // What was typed, in the settings' form.
  Values values() const;

  void accept() override;

private:
  QString m_warningCaption;
  QPlainTextEdit *m_targets = nullptr;
  QSpinBox *m_rate = nullptr;
  QLabel *m_limits = nullptr;
  QPushButton *m_ok = nullptr;
  QPushButton *m_cancel = nullptr;
};
