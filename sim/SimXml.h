#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>

#include <optional>

// The camera side's own small XML reader and writer helpers for the SOAP messages of the ONVIF
// cameras. Written apart from the finder's readers on purpose, like SimBytes.

// One element of a parsed document, named by its namespace URI and local name.
struct SimXmlNode
{
  QString ns;
  QString name;
  QXmlStreamAttributes attributes;
  QString text; // the character data directly inside, pieces joined
  QList<SimXmlNode> children;
  // Prefix -> namespace URI in scope at this element ("" is the default namespace), to resolve
  // QNames written in text (a probe's Types).
  QHash<QString, QString> scope;

  bool is(QAnyStringView uri, QAnyStringView local) const
  {
    return QAnyStringView::equal(ns, uri) && QAnyStringView::equal(name, local);
  }
  // The first child of that name, or nullptr.
  const SimXmlNode *child(QAnyStringView uri, QAnyStringView local) const;
  QList<const SimXmlNode *> all(QAnyStringView uri, QAnyStringView local) const;
  // The trimmed text of the first such child; empty when there is none.
  QString childText(QAnyStringView uri, QAnyStringView local) const;
  // The first element child, whatever its name.
  const SimXmlNode *firstChild() const { return children.isEmpty() ? nullptr : &children.constFirst(); }
};

namespace SimXml {

// Caps against hostile input: a request nests and grows no further than real ones ever do.
inline constexpr int kMaxDepth = 32;
inline constexpr int kMaxElements = 4000;

// The document's root element. Nothing (and *why set) for malformed XML, a DTD (no entity can
// be declared, so none is expanded), nesting past kMaxDepth or more than kMaxElements elements.
std::optional<SimXmlNode> Parse(const QByteArray &data, QString *why);

// A QName written as text ("dn:NetworkVideoTransmitter") as its namespace URI and local name,
// resolved in the scope of `at`; nothing when its prefix is not declared there.
std::optional<std::pair<QString, QString>> ResolveQName(const SimXmlNode &at, QStringView qname);

// Text escaped for element content and attribute values.
QString Escape(QStringView text);

} // namespace SimXml
