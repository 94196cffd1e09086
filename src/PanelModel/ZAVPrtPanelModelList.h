#pragma once
// The panel model's load-time registrations, in the one order the styled-panel framework
// reads them: one line per registered class. An Item line registers the item's
// element-behaviours adaptor, introspection adapter and builder late type; a Box line the
// boxing class of a custom value type; the Labels line builds the panel enumerations'
// labels and tables; the PreviewForm line registers the preview-form item's own late type
// first, then as an item; the PenRow line the HP-GL pen row's two adaptors.
//
// A line whose class is not part of the library yet is Later: it keeps its place and
// registers nothing. Making the class turns its line Built.
#define ZAV_PRT_PANEL_MODEL_LIST(L) \
  L(Item, ZAVPrtAdvancedConfigurationCGMDelimitersBeginMetafileItem, Built)        \
  L(Item, ZAVPrtAdvancedConfigurationCGMDelimitersBeginPictureItem, Built)         \
  L(Item, ZAVPrtAdvancedConfigurationCGMDescriptorsLineWidthSpecModeItem, Built)   \
  L(Item, ZAVPrtAdvancedConfigurationCGMDescriptorsMetafileDescriptionItem, Built) \
  L(Item, ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem, Built)         \
  L(Item, ZAVPrtAdvancedConfigurationCGMDescriptorsVDCTypeItem, Built)             \
  L(Item, ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem, Built)   \
  L(Item, ZAVPrtAdvancedConfigurationCGMImageCompressionColorImageItem, Built)     \
  L(Item, ZAVPrtAdvancedConfigurationCGMSpecificationsLevelItem, Built)            \
  L(Item, ZAVPrtAdvancedConfigurationCGMSpecificationsProfileItem, Built)          \
  L(Item, ZAVPrtAdvancedConfigurationHPGL2EnableCutterItem, Built)                 \
  L(Item, ZAVPrtAdvancedConfigurationHPGL2MediaTypeItem, Built)                    \
  L(Item, ZAVPrtAdvancedConfigurationHPGL2QualityLevelItem, Built)                 \
  L(Item, ZAVPrtAdvancedConfigurationHPGL2RestrictToHPGLItem, Built)               \
  L(Item, ZAVPrtAdvancedConfigurationHPGLOptionsOriginItem, Built)                 \
  L(Item, ZAVPrtAdvancedConfigurationHPGLOptionsRelativeMovePenItem, Built)        \
  L(Item, ZAVPrtAdvancedConfigurationHPGLOptionsThicknessPrintingItem, Built)      \
  L(PenRow, ZAVPrtAdvancedConfigurationHPGLPenItem, Built)                         \
  L(Item, ZAVPrtAdvancedConfigurationPDFAlwaysSubsetItem, Built)                   \
  L(Item, ZAVPrtAdvancedConfigurationPDFDiscretizeAllFontsItem, Built)             \
  L(Item, ZAVPrtAdvancedConfigurationPDFEmbeddedFontItem, Built)                   \
  L(Item, ZAVPrtAdvancedConfigurationPDFPropertiesItem, Built)                     \
  L(Item, ZAVPrtAdvancedConfigurationPostScriptEncapsulatedItem, Built)            \
  L(Item, ZAVPrtAdvancedConfigurationPostScriptLevelsItem, Built)                  \
  L(Item, ZAVPrtAdvancedConfigurationRasterCompressionItem, Built)                 \
  L(Item, ZAVPrtAdvancedConfigurationRasterDpiItem, Built)                         \
  L(Item, ZAVPrtAdvancedConfigurationRasterFileFormatItem, Built)                  \
  L(Item, ZAVPrtAdvancedConfigurationRasterQualityItem, Built)                     \
  L(Item, ZAVPrtAdvancedConfigurationSVGImageStorageItem, Built)                   \
  L(Item, ZAVPrtAdvancedConfigurationSVGTextItem, Built)                           \
  L(Box, ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath, Built)                \
  L(Item, ZAVPrtAdvancedConfigurationK7PrintPluginDriverPathItem, Built)           \
  L(Item, ZAVPrtBannerBannerSizeItem, Built)                                       \
  L(Item, ZAVPrtBannerInsertLogoItem, Built)                                       \
  L(Item, ZAVPrtBannerPositionItem, Built)                                         \
  L(Item, ZAVPrtBannerTextItem, Built)                                             \
  L(Item, ZAVPrtBannerUseBannerSizeItem, Built)                                    \
  L(Labels, ZAVPrtEnumDeclare, Built)                                              \
  L(Box, ZAVPrtFilePathLogo, Built)                                                \
  L(Item, ZAVPrtFilePathLogoItem, Built)                                           \
  L(Box, ZAVPrtFilePathPrintToFile, Built)                                         \
  L(Item, ZAVPrtFilePathPrintToFileItem, Built)                                    \
  L(Box, ZAVPrtHPGLThicknessPrinting, Built)                                       \
  L(Box, ZAVPrtIcon, Built)                                                        \
  L(Item, ZAVPrtIconItem, Built)                                                   \
  L(Item, ZAVPrtLabelItem, Built)                                                  \
  L(Item, ZAVPrtLayoutAlignmentItem, Built)                                        \
  L(Item, ZAVPrtLayoutFittingItem, Built)                                          \
  L(Item, ZAVPrtLayoutFormItem, Built)                                             \
  L(Item, ZAVPrtLayoutMarginLayoutItem, Built)                                     \
  L(Item, ZAVPrtLayoutPageSizeItem, Built)                                         \
  L(Item, ZAVPrtLayoutRotationItem, Built)                                         \
  L(Item, ZAVPrtLayoutScaleItem, Built)                                            \
  L(Item, ZAVPrtLayoutUseImageFormatItem, Built)                                   \
  L(Box, ZAVPrtMarginLayout, Built)                                                \
  L(Item, ZAVPrtNbCopyItem, Built)                                                 \
  L(Item, ZAVPrtOption2DPointsActivateItem, Built)                                 \
  L(Item, ZAVPrtOptionColorModeItem, Built)                                        \
  L(Item, ZAVPrtOptionGammaFactorItem, Built)                                      \
  L(Item, ZAVPrtOptionHLRActivateItem, Built)                                      \
  L(Item, ZAVPrtOptionLineCapItem, Built)                                          \
  L(Item, ZAVPrtOptionLineTypeOverlappingItem, Built)                              \
  L(Item, ZAVPrtOptionLineTypeSpecificationItem, Built)                            \
  L(Item, ZAVPrtOptionLineWidthSpecificationItem, Built)                           \
  L(Item, ZAVPrtOptionRenderingModeItem, Built)                                    \
  L(Item, ZAVPrtOptionRenderingQualityItem, Built)                                 \
  L(Item, ZAVPrtOptionTextBlankingItem, Built)                                     \
  L(Item, ZAVPrtOptionWhiteVectorInBlackItem, Built)                               \
  L(Item, ZAVPrtOptionZoomTextItem, Built)                                         \
  L(Box, ZAVPrtPaperOrientation, Built)                                            \
  L(Box, ZAVPrtPreviewCtl, Built)                                                  \
  L(Item, ZAVPrtPreviewCtlItem, Built)                                             \
  L(PreviewForm, ZAVPrtPreviewFormItem, Built)                                     \
  L(Box, ZAVPrtPrinterPropertiesCustomScript, Built)                               \
  L(Item, ZAVPrtPrinterPropertiesCustomScriptItem, Built)                          \
  L(Item, ZAVPrtPrinterPropertiesPaperFormatDefaultItem, Built)                    \
  L(Item, ZAVPrtPrinterPropertiesPaperFormatMaximumItem, Built)                    \
  L(Item, ZAVPrtPrinterPropertiesPaperOrientationItem, Built)                      \
  L(Item, ZAVPrtPrinterPropertiesPrinterDriverItem, Built)                         \
  L(Item, ZAVPrtPrinterPropertiesPrinterNameItem, Built)                           \
  L(Item, ZAVPrtPrinterPropertiesScriptDefaultFileNameItem, Built)                 \
  L(Item, ZAVPrtPrinterPropertiesScriptDefaultQueueNameItem, Built)                \
  L(Item, ZAVPrtPrinterSelectionGroupPrinterItem, Built)                           \
  L(Item, ZAVPrtPrinterSelectionPrintToFileItem, Built)                            \
  L(Item, ZAVPrtPrinterSelectionPrintToFilePathItem, Built)                        \
  L(Item, ZAVPrtPrinterSelectionPrintToOneFileItem, Built)                         \
  L(Item, ZAVPrtPrinterSelectionPrinterSelectedItem, Built)                        \
  L(Item, ZAVPrtPrinterSelectionPrinterTypeItem, Built)                            \
  L(Item, ZAVPrtRangeAreaItem, Built)                                              \
  L(Item, ZAVPrtRangeClipToSheetItem, Built)                                       \
  L(Item, ZAVPrtRangePrintDetailSheetItem, Built)                                  \
  L(Item, ZAVPrtRangeSheetRangeItem, Built)                                        \
  L(Box, ZAVPrtSheetRange, Built)                                                 
