// Feeds arbitrary replies to the line reader and the read-until checks: every read consumes
// input, so a reply of any shape ends, and a collect never returns more lines than there are.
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
  QuotedText(reply);
  return 0;
}
