/*
 * Copies a paid event and its ad source into one revenue record and passes it to the analytics
 * hub; without a hub the event is dropped.
 */
#include "services/ads/DirectAdRevenue.h"

#include "services/ads/AdRevenueRecord.h"
#include "services/analytics/TavixAnalysisManager.h"

void reportDirectAdRevenue(const std::string& kind, const sdk::ResponseInfo& info, const sdk::AdValue& value) {
    TavixAnalysisManager* hub = TavixAnalysisManager::Instance.get();
    if (!hub) return;
    AdRevenueRecord record;
    record.source = AdRevenueSource::MobileAds;
    record.adUnit = info.adSourceInstanceName;
    record.format = kind;
    // Kept in millionths: 1,500,000 is 1.5 units of the currency.
    record.valueMicros = value.valueMicros;
    record.currency = value.currencyCode;
    record.precision = value.precision;
    record.network = info.network;
    hub->PaidAdAnalytics(record);
}
