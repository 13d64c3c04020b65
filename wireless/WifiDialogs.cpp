/*
 * Maps a family number to a dialog through a constant table of factory pointers, each a template
 * instance that builds one concrete class.
 */
#include "wireless/WifiDialogs.h"

#include "core/Families.h"
#include "wireless/K5SetWifi.h"
#include "wireless/K9SetWifi.h"
#include "wireless/SetWifi.h"
#include "wireless/W4SetWifi.h"

#include <array>

namespace {

using Factory = std::unique_ptr<TWifiDialog> (*)(QWidget *parent);

template <typename Dialog> std::unique_ptr<TWifiDialog> make(QWidget *parent)
{
  return std::make_unique<Dialog>(parent);
}

// K8 and W share their configuration pages; the dialog speaks the family's dialect.
template <int nDevType> std::unique_ptr<TWifiDialog> makeCgi(QWidget *parent)
{
  auto dialog = std::make_unique<TfrmSetWifi>(parent);
  // Both families build the same class from the parent alone, so only this call tells them apart.
  dialog->setDevtype(nDevType);
  return dialog;
}

struct Registration
{
  int nDevType;
  Factory make;
};

// Keep the count equal to the rows: a spare one would be zero-filled, with a null factory.
const std::array<Registration, 5> kDialogs{{
    {FamilyType::W, &makeCgi<FamilyType::W>},
    {FamilyType::K9, &make<Tfrmk9SetWifi>},
    {FamilyType::K5, &make<Tfrmk5setwifi>},
    {FamilyType::K8, &makeCgi<FamilyType::K8>},
    {FamilyType::W4, &make<TfrmW4SetWIFI>},
}};

} // namespace

std::unique_ptr<TWifiDialog> MakeWifiDialog(int nDevType, QWidget *parent)
{
  // The first match wins; a later duplicate number is never reached.
  for (const Registration &r : kDialogs)
    if (r.nDevType == nDevType)
      return r.make(parent);
  return nullptr;
}
