#pragma once

#include <QByteArray>

// Standard Base64 (RFC 4648 alphabet, "=" padding) of the bytes, as one unbroken text.
QByteArray EncodeBase64(const QByteArray &bytes);
