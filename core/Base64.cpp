/*
 * Delegates to Qt's encoder; empty input gives an empty text.
 */
#include "core/Base64.h"

QByteArray EncodeBase64(const QByteArray &bytes)
{
  return bytes.toBase64(QByteArray::Base64Encoding);
}
