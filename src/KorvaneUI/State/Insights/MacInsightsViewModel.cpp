#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
