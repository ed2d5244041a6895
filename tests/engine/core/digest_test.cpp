// Our own MD5 and SHA-256 against published digests, at the lengths where the padding changes
// (55 bytes still fit the length in the last block, 56 need one more, 64 is a whole block).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Digest.h"

namespace tv {
namespace {

TEST(Digest, KnownDigests) {
  const struct {
    std::string text;
    const char* md5;
    const char* sha256;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0",
       "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650"},
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65",
       "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218",
       "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367",
       "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613",
       "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
      {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8",
       "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DigestHex(Md5(c.text.data(), c.text.size())), c.md5) << c.text.size() << " bytes";
    EXPECT_EQ(DigestHex(Sha256(c.text.data(), c.text.size())), c.sha256) << c.text.size() << " bytes";
  }
  EXPECT_EQ(DigestHex(Sha256("abc", 3), 4), "ba7816bf");
}

}  // namespace
}  // namespace tv
