#include "json_yardim.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace JsonYardim {

namespace {

using Uyeler = Json::object_t::Container;

// Of members with the same name, keeps the first place and the last value (what nlohmann's own
// parser gives). Members are appended without a look-up while parsing (an ordered object looks a
// name up by walking its members, which made one answer of 40 000 members take seconds); the
// names are compared once, when the object is complete.
void tekille(Json::object_t &nesne)
{
    Uyeler &uyeler = nesne;
    const size_t n = uyeler.size();
    if (n < 2)
        return;
    // The first place of each name; the names stay where they are while only values move.
    std::vector<size_t> ilki;
    if (n <= 16) {
        // Small objects, nearly all of them: compared in place, no memory asked for.
        bool cift = false;
        for (size_t i = 1; i < n && !cift; ++i)
            for (size_t k = 0; k < i && !cift; ++k)
                cift = uyeler[k].first == uyeler[i].first;
        if (!cift)
            return;
    }
    std::unordered_map<std::string_view, size_t> yer;
    yer.reserve(n);
    ilki.resize(n);
    bool cift = false;
    for (size_t i = 0; i < n; ++i) {
        ilki[i] = yer.try_emplace(uyeler[i].first, i).first->second;
        cift = cift || ilki[i] != i;
    }
    if (!cift)
        return;
    for (size_t i = 0; i < n; ++i) {
        if (ilki[i] != i)
            uyeler[ilki[i]].second = std::move(uyeler[i].second);
    }
    Uyeler tekil;
    tekil.reserve(yer.size());
    for (size_t i = 0; i < n; ++i) {
        if (ilki[i] == i)
            tekil.emplace_back(uyeler[i].first, std::move(uyeler[i].second));
    }
    uyeler = std::move(tekil);
}

// Builds the document from the parser's events (the parser itself keeps no recursion), and stops
// at the first list or object nested deeper than the limit, before anything recursive (copying,
// comparing, writing, a reader walking it) could meet it.
class Kurucu
{
public:
    explicit Kurucu(Json &kok)
        : _kok(kok)
    {
    }

    bool null() { return deger(nullptr); }
    bool boolean(bool b) { return deger(b); }
    bool number_integer(Json::number_integer_t n) { return deger(n); }
    bool number_unsigned(Json::number_unsigned_t n) { return deger(n); }
    bool number_float(Json::number_float_t n, const Json::string_t &) { return deger(n); }
    bool string(Json::string_t &s) { return deger(std::move(s)); }
    bool binary(Json::binary_t &b) { return deger(std::move(b)); }

    bool start_object(std::size_t) { return ac(Json::value_t::object); }
    bool key(Json::string_t &ad)
    {
        Uyeler &uyeler = _acik.back()->get_ref<Json::object_t &>();
        uyeler.emplace_back(std::move(ad), nullptr);
        _uye = &uyeler.back().second;
        return true;
    }
    bool end_object()
    {
        tekille(_acik.back()->get_ref<Json::object_t &>());
        _acik.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return ac(Json::value_t::array); }
    bool end_array()
    {
        _acik.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) { return false; }

private:
    // Where a value goes: the root, the end of the open list, or the member just named.
    template <typename T>
    Json *yerlestir(T &&v)
    {
        if (_acik.empty()) {
            _kok = Json(std::forward<T>(v));
            return &_kok;
        }
        Json &ust = *_acik.back();
        if (ust.is_array()) {
            Json::array_t &dizi = ust.get_ref<Json::array_t &>();
            dizi.emplace_back(std::forward<T>(v));
            return &dizi.back();
        }
        *_uye = Json(std::forward<T>(v));
        return _uye;
    }
    template <typename T>
    bool deger(T &&v)
    {
        yerlestir(std::forward<T>(v));
        return true;
    }
    bool ac(Json::value_t tur)
    {
        if (_acik.size() >= size_t(derinlikSiniri))
            return false;
        // A container open in a list or an object stays where it is until it closes: nothing is
        // added beside it meanwhile.
        _acik.push_back(yerlestir(tur));
        return true;
    }

    Json &_kok;
    std::vector<Json *> _acik;
    Json *_uye = nullptr;
};

} // namespace

std::string_view bomsuz(std::string_view govde)
{
    if (govde.starts_with("\xEF\xBB\xBF"))
        govde.remove_prefix(3);
    return govde;
}

Json ayristir(QByteArrayView govde)
{
    const std::string_view metin = bomsuz(std::string_view(govde.data(), size_t(govde.size())));
    Json kok;
    Kurucu kurucu(kok);
    bool tamam = false;
    try {
        tamam = Json::sax_parse(metin.begin(), metin.end(), &kurucu);
    } catch (const Json::exception &) {
        tamam = false;
    }
    if (!tamam)
        return Json(Json::value_t::discarded);
    return kok;
}

const Json &uye(const Json &nesne, const char *ad)
{
    static const Json yok;
    if (!nesne.is_object())
        return yok;
    const auto it = nesne.find(ad);
    return it == nesne.end() ? yok : *it;
}

QString metin(const Json &deger)
{
    if (deger.is_string())
        return QString::fromStdString(deger.get_ref<const std::string &>());
    if (deger.is_number())
        return QString::fromStdString(deger.dump());
    return {};
}

QString yazi(const Json &belge)
{
    return QString::fromStdString(belge.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace JsonYardim
