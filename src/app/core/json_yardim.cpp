#include "json_yardim.h"

#include <nlohmann/json.hpp>

namespace JsonYardim {

std::string_view bomsuz(std::string_view govde)
{
    if (govde.starts_with("\xEF\xBB\xBF"))
        govde.remove_prefix(3);
    return govde;
}

Json ayristir(QByteArrayView govde)
{
    const std::string_view metin = bomsuz(std::string_view(govde.data(), size_t(govde.size())));
    return Json::parse(metin.begin(), metin.end(), nullptr, false);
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
