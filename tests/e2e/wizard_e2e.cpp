#include "core/AppConfig.h"
#include "gui/ModalSeam.h"
#include "tests/support/ScriptedPrompts.h"
#include "wizard/DevWizard.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

// The real wizard on the real ports, run by wizard_netns.sh inside the "pc" namespace with one
// simulated camera of each family in "lan": the K9 camera on 10.1.7.3, outside pc's subnet
// 192.0.2.0/24, so the one-key set has something to move (into that subnet).
class WizardE2E : public QObject
{
  Q_OBJECT

private Q_SLOTS:
  void wizardFindsEveryFamilyAndMovesACameraWithOneKey()
  {
    ScriptedPrompts prompts;
    const SettingsStore store;
    TfrmDev wizard(AppConfig::Load(store), store);
    wizard.show();
    wizard.btngeniusmodeClick();
    wizard.btnNextClick();
    auto *list = wizard.findChild<QTreeView *>(u"lvdata"_s);
    QVERIFY(list && list->model());
    QAbstractItemModel *model = list->model();
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 5, 10000);
    QStringList captions;
    int k9 = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
      captions << model->index(r, 0).data().toString();
      if (captions.last() == u"K9")
        k9 = r;
    }
    captions.sort();
    QCOMPARE(captions, (QStringList{u"K5"_s, u"K9"_s, u"N2"_s, u"W"_s, u"W4"_s}));

    list->setCurrentIndex(model->index(k9, 0));
    wizard.btnNextClick();
    QCOMPARE(wizard.step(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!wizard.isChecking(), 60000);
    QCOMPARE(wizard.findChild<QLineEdit *>(u"edtip"_s)->text(), u"10.1.7.3"_s);

    SetNextModalAnswer([](QDialog &d) {
      d.findChild<QLineEdit *>(u"edPwd"_s)->setText(u"admin"_s);
      return int(QDialog::Accepted);
    });
    // The third part alone (10.1.2.3) would leave the camera outside the computer's subnet:
    // one-key takes the computer's network part with the camera's host part instead. The
    // camera keeps its gateway, which a warning may name: answered "Set anyway".
    prompts.nextBoxAnswers.push_back(MsgBox::IdOk);
    wizard.btnQsetClick();
    QCOMPARE(PendingModalAnswers(), 0);
    QCOMPARE(wizard.sentData().szIP, "192.0.2.3"_ba);
    QCOMPARE(wizard.step(), 2);
    const qsizetype warnings = prompts.boxes.size();
    QVERIFY(warnings <= 1);
    if (warnings == 1)
      QVERIFY2(!prompts.boxes[0].text.contains(u"No adapter"_s), qPrintable(prompts.boxes[0].text));
    QTRY_COMPARE_WITH_TIMEOUT(prompts.boxes.size(), warnings + 1, 10000);
    QCOMPARE(prompts.boxes.last().text, u"Set Succeeful!"_s);
    QTRY_VERIFY_WITH_TIMEOUT(
        model->rowCount() == 5 &&
            !model->match(model->index(0, 2), Qt::DisplayRole, u"192.0.2.3"_s, 1, Qt::MatchExactly).isEmpty(),
        10000);
  }
};

QTEST_MAIN(WizardE2E)
#include "wizard_e2e.moc"
