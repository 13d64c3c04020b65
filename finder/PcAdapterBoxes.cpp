#include "finder/PcAdapterBoxes.h"

#include "core/AnsiCodec.h"

#include <QComboBox>
#include <QLineEdit>

PcAdapterBoxes::PcAdapterBoxes(Boxes boxes, const AdapterSource &source) : m_boxes(boxes)
{
  source(m_cards);
  for (const auto &card : m_cards)
    m_boxes.cards.addItem(FromAnsi(card->name()));
  m_boxes.cards.setCurrentIndex(m_cards.empty() ? -1 : 0);
  showChosen();
}

PcAdapterBoxes::~PcAdapterBoxes()
{
  FreeAdapterList(m_cards);
}

void PcAdapterBoxes::showChosen()
{
  const int i = m_boxes.cards.currentIndex();
  QLineEdit *boxes[] = {&m_boxes.ip, &m_boxes.mask, &m_boxes.gateway, &m_boxes.dns1, &m_boxes.dns2};
  if (i < 0 || static_cast<std::size_t>(i) >= m_cards.size()) {
    for (QLineEdit *b : boxes)
      b->clear();
  } else {
    const AdapterRecord &card = *m_cards[static_cast<std::size_t>(i)];
    const QByteArray values[] = {card.ip(), card.mask(), card.gateway(), card.dns1(), card.dns2()};
    for (std::size_t k = 0; k < std::size(boxes); ++k)
      boxes[k]->setText(QString::fromLatin1(values[k]));
  }
}

PcNetwork PcAdapterBoxes::network() const
{
  return {m_boxes.ip.text(), m_boxes.mask.text(), m_boxes.gateway.text(), m_boxes.dns1.text(),
          m_boxes.dns2.text()};
}
