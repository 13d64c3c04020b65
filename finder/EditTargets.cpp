#include "finder/EditTargets.h"

#include "core/AppConfig.h"
#include "core/SearchTargets.h"
#include "core/SettingsStore.h"
#include "discovery/search/SearchSession.h"
#include "finder/TargetsDialog.h"
#include "gui/ModalSeam.h"

#include <QStringList>

bool EditSearchTargets(QWidget &window, SearchSession &session, AppConfig &config, SettingsStore &store,
                       const QString &warningCaption)
{
  QStringList limits;
  for (const SearchSession::Problem &p : session.unicastLimits())
    limits << p.text;
  TargetsDialog dialog({config.searchTargets, config.targetRatePerSecond}, limits, warningCaption, &window);
  if (RunModal(dialog) != QDialog::Accepted)
    return false;
  const TargetsDialog::Values v = dialog.values();
  store.writeText(SettingName::SearchTargets, v.targets);
  store.WriteSetting(SettingName::TargetRatePerSecond, v.ratePerSecond);
  // The same list again keeps the sweep where it stands.
  if (v.targets != config.searchTargets)
    session.setTargets(SearchTargets::Parse(v.targets));
  session.setTargetRate(v.ratePerSecond);
  config.searchTargets = v.targets;
  config.targetRatePerSecond = v.ratePerSecond;
  return true;
}
