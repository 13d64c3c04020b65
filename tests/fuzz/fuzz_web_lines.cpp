// Feeds arbitrary replies to the line reader, the read-until checks and the HTTP reply reader:
// every read consumes input, so a reply of any shape ends, a collect never returns more lines
// than there are, and a body is never larger than the reply.
#include "camweb/WebText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray reply(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  ReplyLines lines(reply);
  lines.readLine();
  lines.skip(2);
  const QList<QByteArray> collected = lines.collect();
  if (collected.size() > reply.size())
    std::abort();
  lines.rest();
  CollectEnd(reply, 3);
  HttpReplyComplete(reply);
  ReadVarValue(reply, "p2p_uid");
  ReadVarValue(reply.split('\n'), "p2p_uid");
  QuotedText(reply);
  for (const bool ended : {false, true})
    if (ReadHttpReply(reply, ended).body.size() > reply.size())
      std::abort();
  return 0;
}
