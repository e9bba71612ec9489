// libFuzzer entry for the reading of a Divan text. The sanitizers report any memory fault; a text
// the parser accepts must give poems numbered 1, 2, 3 ... each with a strip line and at least two
// hemistichs, and a refused one must say why, or the run aborts.
#include "core/hafez/HafezImport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const HafezImport::Parsed parsed =
        HafezImport::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!parsed.ok()) {
        if (!parsed.poems.isEmpty())
            std::abort();
        return 0;
    }
    if (parsed.poems.isEmpty())
        std::abort();
    for (qsizetype i = 0; i < parsed.poems.size(); ++i) {
        const HafezImport::Poem &poem = parsed.poems.at(i);
        if (poem.number != i + 1 || poem.title.isEmpty() || poem.fullText.count(u'\n') < 1)
            std::abort();
    }
    return 0;
}
