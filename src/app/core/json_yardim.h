#pragma once

#include <QByteArrayView>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <string_view>

// Reading the small JSON documents of the panel and of the stores (nlohmann `ordered_json`): one
// rule for a member that is absent, null or of another kind than expected. Any thread.
namespace JsonYardim {

using Json = nlohmann::ordered_json;

// `govde` without the UTF-8 byte order mark some servers put before their answers.
std::string_view bomsuz(std::string_view govde);

// The deepest nesting of lists and objects a document may have (the outermost counts as 1).
inline constexpr int derinlikSiniri = 64;

// A body parsed as JSON, without its byte order mark; a discarded value (is_discarded()) when it
// is not UTF-8 JSON or is nested deeper than derinlikSiniri. Linear in the body's size (an object
// of many members too); of members with the same name the last value counts, at the place of the
// first.
Json ayristir(QByteArrayView govde);

// The member `ad` of `nesne`; null when there is none, or when `nesne` is not an object.
const Json &uye(const Json &nesne, const char *ad);

// A value read where a text is expected: a text as it is, a number as its JSON text ("42",
// "1.5"); null, true/false, arrays and objects are empty.
QString metin(const Json &deger);
inline QString metin(const Json &nesne, const char *ad)
{
    return metin(uye(nesne, ad));
}

// The document as compact JSON text; invalid UTF-8 in its texts is replaced, never thrown on.
QString yazi(const Json &belge);

} // namespace JsonYardim
