/*
 * Copies a paid event's response and value into one revenue record for the analytics hub. Without
 * a live hub the event is dropped, not kept for later. The amount stays in micros: 1500 means
 * 0.0015 of the currency.
 */
#include "services/DirectAdRevenue.h"

#include "services/AdRevenueRecord.h"
#include "services/TavixAnalysisManager.h"

void reportDirectAdRevenue(const std::string& kind, const sdk::ResponseInfo& info, const sdk::AdValue& value) {
    TavixAnalysisManager* hub = TavixAnalysisManager::Instance.get();
    if (!hub) return;
    AdRevenueRecord record;
    record.source = AdRevenueSource::MobileAds;
    record.adUnit = info.adSourceInstanceName;
    record.format = kind;
    record.valueMicros = value.valueMicros;
    record.currency = value.currencyCode;
    record.precision = value.precision;
    record.network = info.network;
    hub->PaidAdAnalytics(record);
}
