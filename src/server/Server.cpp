// The web service, date page, sheets and bundles.
