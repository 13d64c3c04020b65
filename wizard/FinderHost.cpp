#include "wizard/FinderHost.h"

#include "core/AppConfig.h"
#include "core/SettingsStore.h"
#include "finder/DevFinder.h"

#include <QLayout>

FinderHost::FinderHost(QWidget &panel, QWidget &modes, AppConfig &config, const SettingsStore &store)
    : m_panel(panel), m_modes(modes), m_config(config), m_store(store)
{}

FinderHost::~FinderHost() = default;

bool FinderHost::open()
{
  if (m_finder)
    return false;
  m_finder = new TfrmDevFinder(m_config, m_store, &m_panel);
  m_finder->setObjectName(QStringLiteral("frmDevFinder"));
  QObject::connect(m_finder, &TfrmDevFinder::searchTargetsSaved, &m_panel,
                   [this](const QString &targets, int rate) {
                     m_config.searchTargets = targets;
                     m_config.targetRatePerSecond = rate;
                   });
  m_modes.hide();
  m_panel.layout()->addWidget(m_finder);
  m_finder->show();
  return true;
}

void FinderHost::close()
{
  if (!m_finder)
    return;
  delete m_finder.data();
  m_modes.show();
}
