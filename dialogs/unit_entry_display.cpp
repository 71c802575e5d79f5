/*
 * Turns the unit entry window's raw inputs into the short texts shown beside the controls. Each
 * function returns an empty string when its guard fails, so the control shows nothing, and leaves
 * the number formatting to the core helpers.
 */
#include "dialogs/unit_entry_display.h"

#include "core/conversions.h"
#include "core/metrics.h"

namespace pendrix {

namespace {

std::string Zahl(std::int64_t n) { return IntToStrZero(n, 0); }

}  // namespace

TMinProKmAnzeige MinProKmAnzeige(std::int32_t dauer, double km)
{
    if (!PaceComputable(km, dauer)) return {};
    // PaceText takes whole metres, so kilometres are rounded; e.g. 10.0004 km gives 10000 m.
    const std::int32_t meter = RoundToInt32(static_cast<long double>(km) * 1000);
    return {PaceText(dauer, meter), Prognosen(km, dauer)};
}

std::string BmiAnzeige(std::int32_t groesseCm, double gewichtKg)
{
    if (groesseCm <= 0 || !(gewichtKg > 0)) return {};
    return "BMI: " + BmiText(groesseCm, gewichtKg);
}

std::string PulsProzentAnzeige(std::int32_t puls, std::int32_t maximalpuls)
{
    if (maximalpuls <= 0 || puls <= 0) return {};
    return Zahl(PulsProzent(puls, maximalpuls)) + "%";
}

std::string GreifAnzeige(const TLauftagebuch& tb, bool mitGreif, std::int32_t meter, std::int32_t dauer,
                         const std::string& art, std::int32_t puls)
{
    if (!mitGreif) return {};
    const std::int32_t punkte = tb.GreifPunkte(meter, dauer, art, puls);
    if (punkte <= 0) return {};
    return Zahl(punkte) + " GP";
}

}  // namespace pendrix
