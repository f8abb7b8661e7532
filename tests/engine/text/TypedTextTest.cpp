/*
 * Checks what is trimmed from the ends of a typed text: characters that show nothing go, but not
 * those that change how a neighbour looks.
 */
#include <gtest/gtest.h>

#include "engine/text/TypedText.h"

namespace {

struct Trim {
    const char* typed;
    const char* kept;
    const char* why;
};

TEST(TypedText, TrimsOnlyWholeCharactersThatShowNothing) {
    // What a character follows decides its fate. An accent on a space is visible, so both stay; a
    // joiner on a space shows nothing, so it goes, and the space, now last, goes too. The last
    // case ends in the first byte of an unfinished UTF-8 sequence, which is replaced by U+FFFD and
    // kept, as that sign is visible.
    const Trim cases[] = {
        {"I \u2764\uFE0F", "I \u2764\uFE0F", "a heart keeps the selector that asks for its emoji"},
        {"Go England \U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
         "Go England \U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
         "a flag keeps the tags that name its country"},
        {"\u0915\u094D\u200D", "\u0915\u094D\u200D", "a half form keeps its joiner"},
        {"\U0001F9B9\U0001F3FF\u200D\u2642\uFE0F", "\U0001F9B9\U0001F3FF\u200D\u2642\uFE0F",
         "a joined emoji keeps its last selector"},
        {"\u0600\u0661\u0662", "\u0600\u0661\u0662", "a sign that stands before its number stays"},
        {" \u0301", " \u0301", "a space that carries an accent shows it"},
        {"\u200B\u00A0Mia\u3000\u0085", "Mia", "spaces of other scripts, format characters and controls go"},
        {"\uFE0F\u2764\uFE0F", "\u2764\uFE0F", "a selector before anything goes"},
        {"Hi \u200D", "Hi", "a joiner on a space joins nothing"},
        {"Hi \U000E0067\U000E007F", "Hi", "and tags on a space tag nothing"},
        {"a \u200B b", "a \u200B b", "what lies between stays"},
        {"\u200D\uFE0F", "", "a joiner and a selector alone"},
        {"\uFEFF\u200B\u2060\u00AD", "", "format characters alone"},
        {"\u3164\u115F", "", "fillers that show as nothing"},
        {"", "", "nothing at all"},
        {"ok\xC3", "ok\uFFFD", "a broken letter shows as one that stands for it"},
    };
    for (const Trim& trim : cases) {
        EXPECT_EQ(TrimInvisible(trim.typed), trim.kept) << trim.why;
    }
}

}  // namespace
