/*
 * Maps each precision to the exact text sent as an analytics value; a number outside the enum
 * gives "".
 */
#include "services/AdRevenueRecord.h"

const char* adValuePrecisionName(AdValuePrecision precision) {
    switch (precision) {
        case AdValuePrecision::Unknown: return "Unknown";
        case AdValuePrecision::Estimated: return "Estimated";
        case AdValuePrecision::PublisherProvided: return "PublisherProvided";
        case AdValuePrecision::Precise: return "Precise";
    }
    return "";
}
