/*
 * Builds an element tree from message bytes, finds the SOAP parts in it and prepares text for
 * output. Read checks the size before parsing, and depth and document type while parsing; it hands
 * over the tree only after the reader has finished without error. OpenEnvelope then points into
 * that tree. Each element holds its own prefix table, so resolve works without access to the
 * parents.
 */
#include "core/SoapXml.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace SoapXml {

namespace {

bool isXmlSpace(QChar c)
{
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

} // namespace

// Looks at direct children only. The pointer refers into the children vector, so it lasts only
// while that vector is alive and unchanged.
const Element *Element::child(QAnyStringView ns, QAnyStringView local) const
{
  for (const Element &c : children)
    if (c.is(ns, local))
      return &c;
  return nullptr;
}

std::vector<const Element *> Element::all(QAnyStringView ns, QAnyStringView local) const
{
  std::vector<const Element *> found;
  for (const Element &c : children)
    if (c.is(ns, local))
      found.push_back(&c);
  return found;
}

QString Element::childText(QAnyStringView ns, QAnyStringView local) const
{
  const Element *c = child(ns, local);
  return c ? c->text.trimmed() : QString();
}

std::optional<Name> Element::resolve(QStringView qname) const
{
  const qsizetype colon = qname.indexOf(u':');
  const QString prefix = colon < 0 ? QString() : qname.left(colon).toString();
  const QStringView local = colon < 0 ? qname : qname.mid(colon + 1);
  // Refuses "x:", ":x" and "a:b:c", as well as the empty text.
  if (local.isEmpty() || (colon >= 0 && prefix.isEmpty()) || local.contains(u':'))
    return std::nullopt;
  const auto it = prefixes.constFind(prefix);
  if (it == prefixes.constEnd()) {
    if (!prefix.isEmpty())
      return std::nullopt;
    return Name{QString(), local.toString()}; // no default namespace declared
  }
  return Name{it.value(), local.toString()};
}

QList<Name> Element::resolveList() const
{
  QList<Name> names;
  // Names that do not resolve are skipped silently, so the result can be shorter than the list in
  // the text.
  for (const QString &part : SplitList(text))
    if (std::optional<Name> n = resolve(part))
      names.append(*n);
  return names;
}

Document Read(const QByteArray &bytes, qsizetype maxBytes, int maxDepth)
{
  Document doc;
  if (bytes.size() > maxBytes) {
    doc.error = QCoreApplication::translate("SoapXml", "the message is larger than %1 bytes").arg(maxBytes);
    return doc;
  }
  QXmlStreamReader r(bytes);
  Element root;
  // The open elements, outermost first. Only the innermost one gains children, so the pointers
  // to its ancestors stay valid.
  std::vector<Element *> open;
  bool done = false;
  while (!r.atEnd()) {
    switch (r.readNext()) {
    case QXmlStreamReader::DTD:
      doc.error = QCoreApplication::translate("SoapXml", "document type declarations are not accepted");
      return doc;
    case QXmlStreamReader::EntityReference:
      doc.error = QCoreApplication::translate("SoapXml", "entity references are not accepted");
      return doc;
    case QXmlStreamReader::StartElement: {
      // At this point open holds the ancestors of the new element. With maxDepth 2, a root and its
      // child pass and a grandchild is refused.
      if (static_cast<int>(open.size()) >= maxDepth) {
        doc.error =
            QCoreApplication::translate("SoapXml", "the elements nest deeper than %1 levels").arg(maxDepth);
        return doc;
      }
      Element *e = nullptr;
      if (open.empty()) {
        e = &root;
      } else {
        open.back()->children.emplace_back();
        e = &open.back()->children.back();
        e->prefixes = open.back()->prefixes;
      }
      e->name = {r.namespaceUri().toString(), r.name().toString()};
      e->attributes = r.attributes();
      // Inserted after the inherited prefixes, so an inner declaration replaces an outer one for
      // this element and its descendants, while the parent's table stays as it was.
      for (const QXmlStreamNamespaceDeclaration &d : r.namespaceDeclarations())
        e->prefixes.insert(d.prefix().toString(), d.namespaceUri().toString());
      open.push_back(e);
      break;
    }
    case QXmlStreamReader::Characters:
      // Appended, because child elements can divide an element's text into several pieces.
      // Characters outside the root are dropped.
      if (!open.empty())
        open.back()->text += r.text();
      break;
    case QXmlStreamReader::EndElement:
      if (!open.empty())
        open.pop_back();
      done = open.empty();
      break;
    default:
      break;
    }
  }
  if (r.hasError()) {
    // Nothing open and no root closed means that no element ever began, as with empty input. A
    // message cut off inside an element gets the other text, with its line number.
    if (r.error() == QXmlStreamReader::PrematureEndOfDocumentError && !done && open.empty())
      doc.error = QCoreApplication::translate("SoapXml", "the message holds no XML document");
    else
      doc.error = QCoreApplication::translate("SoapXml", "the message is not well-formed XML (line %1: %2)")
                      .arg(r.lineNumber())
                      .arg(r.errorString());
    return doc;
  }
  // The root is set only here, so ok() is false after every early return, even when part of the
  // tree was already built.
  doc.root = std::move(root);
  return doc;
}

Envelope OpenEnvelope(const Document &document)
{
  Envelope env;
  // Also catches a document that Read refused, since its root is unset.
  if (!document.root || !document.root->is(QLatin1StringView(kEnvelopeNs), u"Envelope")) {
    env.error = QCoreApplication::translate("SoapXml", "the message is not a SOAP 1.2 envelope");
    return env;
  }
  const Element &root = *document.root;
  env.header = root.child(QLatin1StringView(kEnvelopeNs), u"Header");
  const Element *body = root.child(QLatin1StringView(kEnvelopeNs), u"Body");
  if (!body) {
    env.error = QCoreApplication::translate("SoapXml", "the SOAP envelope has no body");
    return env;
  }
  // Further elements in the body are ignored. An empty body is no error, so a caller must test
  // payload as well as ok().
  if (!body->children.empty())
    env.payload = &body->children.front();
  return env;
}

std::optional<QByteArray> Escaped(QStringView text)
{
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // Both halves of a pair are converted together, as neither is a character alone: D83D DE00
    // becomes the four bytes F0 9F 98 80. The extra increment steps over the second half.
    if (QChar::isHighSurrogate(c)) {
      if (i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode()))
        return std::nullopt;
      out += text.mid(i, 2).toUtf8();
      ++i;
      continue;
    }
    // A low surrogate that gets here had no high one before it, because pairs are consumed above.
    if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF ||
        (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'))
      return std::nullopt;
    switch (c) {
    case u'&':
      out += "&amp;";
      break;
    case u'<':
      out += "&lt;";
      break;
    case u'>':
      out += "&gt;";
      break;
    case u'"':
      out += "&quot;";
      break;
    case u'\r':
      out += "&#13;"; // a literal CR would arrive as LF
      break;
    default:
      if (c < 0x80)
        out += static_cast<char>(c);
      else
        out += text.mid(i, 1).toUtf8();
    }
  }
  return out;
}

QStringList SplitList(QStringView text)
{
  QStringList parts;
  qsizetype start = -1;
  // Runs one step past the end so that a part reaching the end is closed too. The end test comes
  // first and keeps text[i] in range.
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool space = i == text.size() || isXmlSpace(text[i]);
    if (space && start >= 0) {
      parts.append(text.mid(start, i - start).toString());
      start = -1;
    } else if (!space && start < 0) {
      start = i;
    }
  }
  return parts;
}

// Case matters: "True" gives nothing, which a caller can tell apart from false.
std::optional<bool> Boolean(QStringView text)
{
  const QStringView t = text.trimmed();
  if (t == u"true" || t == u"1")
    return true;
  if (t == u"false" || t == u"0")
    return false;
  return std::nullopt;
}

} // namespace SoapXml
