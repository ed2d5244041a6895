// The update-check reply parser on arbitrary bytes: a refused body leaves the reply untouched.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/UpdateReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string body(reinterpret_cast<const char*>(data), size);
  UpdateReply reply;
  reply.status = -7;
  reply.title = "untouched";
  if (!ParseUpdateReply(body, &reply) && (reply.status != -7 || reply.title != "untouched")) __builtin_trap();
  return 0;
}
