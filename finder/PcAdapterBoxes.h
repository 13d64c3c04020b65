#pragma once

#include "finder/AutoConfig.h"
#include "hostnet/AdapterInventory.h"

class QComboBox;
class QLineEdit;

// The window's "current computer" boxes: this PC's adapters with an IPv4 address in the
// drop-down (read once, as the window opens), the chosen one's address, mask, gateway and DNS
// servers in the read-only boxes beside it.
class PcAdapterBoxes
{
public:
  struct Boxes
  {
    QComboBox &cards;
    QLineEdit &ip, &mask, &gateway, &dns1, &dns2;
  };

  // Lists the adapters that `source` reads and shows the first one's settings.
  explicit PcAdapterBoxes(Boxes boxes, const AdapterSource &source = &GetAdapterList);
  ~PcAdapterBoxes();
  PcAdapterBoxes(const PcAdapterBoxes &) = delete;
  PcAdapterBoxes &operator=(const PcAdapterBoxes &) = delete;

  // The chosen adapter's settings into the boxes; empty boxes when none is chosen.
  void showChosen();
  // The PC's network as the boxes show it.
  PcNetwork network() const;

private:
  Boxes m_boxes;
  AdapterList m_cards;
};
