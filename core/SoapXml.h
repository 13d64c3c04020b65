#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

// Reading and writing the XML of SOAP messages from outside (discovery datagrams, camera
// replies): the whole document into a small tree, with the guards outside input needs. Names
// are namespace URI + local name throughout; the prefixes a sender chose never matter.
namespace SoapXml {

inline constexpr char kEnvelopeNs[] = "http://www.w3.org/2003/05/soap-envelope";

struct Name
{
  QString ns;
  QString local;
  friend bool operator==(const Name &, const Name &) = default;
};

struct Element
{
  Name name;
  QXmlStreamAttributes attributes;
  // The character data directly inside this element (child elements' text is theirs).
  QString text;
  std::vector<Element> children;
  // The prefixes in scope here, for texts that hold qualified names ("dn:NetworkVideoTransmitter").
  QHash<QString, QString> prefixes;

  bool is(QAnyStringView ns, QAnyStringView local) const
  {
    return QAnyStringView::equal(name.ns, ns) && QAnyStringView::equal(name.local, local);
  }
  // The first child element with that name, or null.
  const Element *child(QAnyStringView ns, QAnyStringView local) const;
  // Every child element with that name, in document order.
  std::vector<const Element *> all(QAnyStringView ns, QAnyStringView local) const;
  // The text of the first child with that name, trimmed; empty when there is none.
  QString childText(QAnyStringView ns, QAnyStringView local) const;
  // A qualified name in this element's text resolved against the prefixes in scope; a name
  // without a prefix takes the default namespace. Nothing when its prefix is not declared.
  std::optional<Name> resolve(QStringView qname) const;
  // Every whitespace-separated qualified name of the text that resolves.
  QList<Name> resolveList() const;
};

struct Document
{
  std::optional<Element> root;
  QString error;
  bool ok() const { return root.has_value(); }
};

// The document as a tree, or the reason it is refused: over maxBytes, not well-formed, deeper
// than maxDepth elements, or holding a document type declaration (so no entity of the sender's
// is ever expanded).
Document Read(const QByteArray &bytes, qsizetype maxBytes, int maxDepth);

// A SOAP 1.2 envelope's parts: its Header (may be null) and the first element inside Body (null
// for an empty body). Both point into the document, which must outlive them.
struct Envelope
{
  const Element *header = nullptr;
  const Element *payload = nullptr;
  QString error;
  bool ok() const { return error.isEmpty(); }
};
Envelope OpenEnvelope(const Document &document);

// The text as XML character data or attribute value (&, <, >, " and CR escaped), or nothing when
// it holds a character XML 1.0 cannot carry (most controls, unpaired surrogates, U+FFFE/U+FFFF).
std::optional<QByteArray> Escaped(QStringView text);

// Splits on XML whitespace (space, tab, CR, LF), dropping empty parts.
QStringList SplitList(QStringView text);

// xs:boolean ("true", "false", "1", "0", surrounding whitespace allowed); nothing otherwise.
std::optional<bool> Boolean(QStringView text);

} // namespace SoapXml
