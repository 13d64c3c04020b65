/*
 * Turns fixed-width byte fields into texts by skipping zero bytes or stopping at them, within the
 * bounds of the view given.
 */
#include "core/ByteSlots.h"

namespace {
constexpr qsizetype kMaxSlotText = 256;
}

QByteArray ByteBufToStr(QByteArrayView slot)
{
  QByteArray out;
  // The last byte serves only as look-ahead and is not copied: bytes 'A',0,'B',0,0,0 give "AB".
  for (qsizetype i = 0; i + 1 < slot.size() && out.size() < kMaxSlotText; ++i) {
    if (slot[i] != '\0')
      out.append(slot[i]);
    else if (slot[i + 1] == '\0')
      break;
  }
  return out;
}

QByteArray ByteBufToStrAll(QByteArrayView slot)
{
  QByteArray out;
  for (qsizetype i = 0; i < slot.size() && out.size() < kMaxSlotText; ++i)
    if (slot[i] != '\0')
      out.append(slot[i]);
  return out;
}

QByteArray FieldText(QByteArrayView data, qsizetype offset, qsizetype width)
{
  if (offset < 0 || offset >= data.size() || width <= 0)
    return {};
  // Clamped first, because sliced() requires a range inside data.
  QByteArrayView field = data.sliced(offset, qMin(width, data.size() - offset));
  const qsizetype nul = field.indexOf('\0');
  if (nul >= 0)
    field = field.first(nul);
  return field.toByteArray();
}
