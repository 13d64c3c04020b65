/* The adapter list as Qt's QNetworkInterface asks for it on Windows (GetAdaptersAddresses with
 * GAA_FLAG_INCLUDE_PREFIX), beside the same call without that flag, with nothing but the
 * Windows API: under Wine, in a namespace whose default route names a device but no gateway,
 * the first fails with ERROR_INVALID_DATA, so Qt lists no interface at all and the programs
 * find no adapter that is up. Prints one line per call; exits 0 when both succeed, 1 when only
 * the call without the flag does, 2 when neither does. */
#define WIN32_LEAN_AND_MEAN
/* winsock2.h comes before the headers that build on it. */
/* clang-format off */
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
/* clang-format on */
#include <stdio.h>
#include <stdlib.h>

static ULONG list(ULONG flags)
{
  ULONG size = 64 * 1024;
  void *buffer = malloc(size);
  ULONG status = GetAdaptersAddresses(AF_UNSPEC, flags, NULL, buffer, &size);
  int adapters = 0;
  if (status == NO_ERROR)
    for (IP_ADAPTER_ADDRESSES *a = buffer; a; a = a->Next)
      ++adapters;
  printf("GetAdaptersAddresses, flags 0x%lx: status %lu, %d adapters\n", flags, status, adapters);
  free(buffer);
  return status;
}

int main(void)
{
  const ULONG qtFlags = GAA_FLAG_INCLUDE_PREFIX | GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_SKIP_MULTICAST;
  const int withPrefix = list(qtFlags) == NO_ERROR;
  const int without = list(GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_SKIP_MULTICAST) == NO_ERROR;
  if (withPrefix && without)
    return 0;
  return without ? 1 : 2;
}
