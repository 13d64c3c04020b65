/*
 * Reads a whole XML document into a tree of nodes and offers lookups on it, plus escaping for text
 * to be written. Parse builds the tree with a stack of open elements and gives each node the
 * namespace prefixes visible there. ResolveQName later needs that scope, since the reader does not
 * resolve prefixes inside text.
 */
#include "sim/SimXml.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

// The pointer leads into this node's own list, so it is valid only while the node lives and its
// children stay unchanged.
const SimXmlNode *SimXmlNode::child(QAnyStringView uri, QAnyStringView local) const
{
  for (const SimXmlNode &c : children)
    if (c.is(uri, local))
      return &c;
  return nullptr;
}

QList<const SimXmlNode *> SimXmlNode::all(QAnyStringView uri, QAnyStringView local) const
{
  QList<const SimXmlNode *> out;
  for (const SimXmlNode &c : children)
    if (c.is(uri, local))
      out.append(&c);
  return out;
}

// A missing child and a blank one both give empty text; child() tells them apart.
QString SimXmlNode::childText(QAnyStringView uri, QAnyStringView local) const
{
  const SimXmlNode *c = child(uri, local);
  return c ? c->text.trimmed() : QString();
}

namespace SimXml {

std::optional<SimXmlNode> Parse(const QByteArray &data, QString *why)
{
  auto fail = [why](const QString &text) {
    if (why)
      *why = text;
    return std::nullopt;
  };
  QXmlStreamReader reader(data);
  // The open elements, innermost last; the root is moved out when it closes.
  QList<SimXmlNode> open;
  std::optional<SimXmlNode> root;
  int elements = 0;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
    case QXmlStreamReader::DTD:
      return fail(u"a DTD"_s);
    case QXmlStreamReader::EntityReference:
      return fail(u"an entity reference"_s);
    case QXmlStreamReader::StartElement: {
      if (root)
        return fail(u"content after the root element"_s);
      // Checked before the element is added: 32 may be open at once, the 33rd fails.
      if (open.size() >= kMaxDepth)
        return fail(u"elements nested deeper than %1"_s.arg(kMaxDepth));
      if (++elements > kMaxElements)
        return fail(u"more than %1 elements"_s.arg(kMaxElements));
      SimXmlNode node;
      node.ns = reader.namespaceUri().toString();
      node.name = reader.name().toString();
      node.attributes = reader.attributes();
      // Starts from the parent's prefixes, so a declaration on this element overrides an inherited
      // one.
      node.scope = open.isEmpty() ? QHash<QString, QString>() : open.constLast().scope;
      for (const QXmlStreamNamespaceDeclaration &d : reader.namespaceDeclarations())
        node.scope.insert(d.prefix().toString(), d.namespaceUri().toString());
      open.append(std::move(node));
      break;
    }
    case QXmlStreamReader::EndElement: {
      // A finished element moves into its parent, which is now the innermost open one; with no
      // parent left it is the root.
      SimXmlNode node = open.takeLast();
      if (open.isEmpty())
        root = std::move(node);
      else
        open.last().children.append(std::move(node));
      break;
    }
    case QXmlStreamReader::Characters:
      if (!open.isEmpty())
        open.last().text += reader.text();
      break;
    default:
      break;
    }
  }
  // Errors end the loop too. This comes before the root check because an error after the root has
  // closed leaves root set.
  if (reader.hasError())
    return fail(u"not well-formed XML (line %1: %2)"_s.arg(reader.lineNumber()).arg(reader.errorString()));
  if (!root)
    return fail(u"no root element"_s);
  return root;
}

std::optional<std::pair<QString, QString>> ResolveQName(const SimXmlNode &at, QStringView qname)
{
  // "dn:Device" splits at 2 into "dn" and "Device"; without a colon the index is -1, so sliced(0)
  // keeps the whole text and the prefix is empty.
  const qsizetype colon = qname.indexOf(u':');
  const QString prefix = colon < 0 ? QString() : qname.left(colon).toString();
  const QString local = qname.sliced(colon + 1).toString();
  if (local.isEmpty() || local.contains(u':'))
    return std::nullopt;
  const auto it = at.scope.constFind(prefix);
  if (it == at.scope.constEnd()) {
    if (!prefix.isEmpty())
      return std::nullopt;
    return std::pair{QString(), local}; // no default namespace declared: no namespace
  }
  return std::pair{it.value(), local};
}

QString Escape(QStringView text)
{
  QString out;
  out.reserve(text.size());
  // One pass over the input, so the ampersand of an inserted entity is not escaped again: "a<b"
  // gives "a&lt;b".
  for (QChar c : text) {
    switch (c.unicode()) {
    case '&':
      out += u"&amp;"_s;
      break;
    case '<':
      out += u"&lt;"_s;
      break;
    case '>':
      out += u"&gt;"_s;
      break;
    case '"':
      out += u"&quot;"_s;
      break;
    case '\'':
      out += u"&apos;"_s;
      break;
    default:
      out += c;
    }
  }
  return out;
}

} // namespace SimXml
