#pragma once
// A named, numbered group of plot layers. Adding puts the new layer at the head (refused only
// when both its name and its number are taken); a lookup by name or number moves the layer
// found to the head, which is the group's current layer. Its layers take the scene's vertical
// exaggeration, a new layer as it is added.

#include <string>

#include "model/NamedList.h"
#include "render/PlotLayer.h"

class CPlotLayerGroup : public CNamedItem {
 public:
  CPlotLayerGroup() : CNamedItem("", -1) {}
  CPlotLayerGroup(const std::string& name, int number) : CNamedItem(name, number) {}

  void SetNameAndNumber(const std::string& name, const int& number) {
    SetName(name);
    SetId(number);
  }
  // The new layer, or null when a layer of that name and one of that number are both there.
  CPlotLayer* AddLayer(const std::string& name, const int& number) {
    CPlotLayer* layer = m_layers.Add(std::make_unique<CPlotLayer>(name, number));
    if (layer) layer->SetZScale(m_zScale);
    return layer;
  }
  void SetZScale(const double& zScale) {
    m_zScale = zScale;
    for (auto& layer : m_layers) layer->SetZScale(zScale);
  }
  double GetZScale() const { return m_zScale; }
  int IsLayerNameFree(const std::string& name) const { return m_layers.IsNameUnused(name); }
  int IsLayerNumberFree(const int& number) const { return m_layers.IsIdUnused(number); }
  int FindLayer(const std::string& name) { return m_layers.FindByName(name); }
  CPlotLayer* GetLayer(const std::string& name) { return m_layers.GetByName(name); }
  void RemoveLayer(const std::string& name) { m_layers.RemoveByName(name); }
  int FindLayerByNumber(const int& number) { return m_layers.FindById(number); }
  CPlotLayer* GetLayerByNumber(const int& number) { return m_layers.GetById(number); }
  CPlotLayer* GetFirstItem() const { return m_layers.GetHead(); }
  std::string GetListName() const { return GetName(); }
  int GetNumber() const { return GetId(); }
  int GetCount() const { return m_layers.GetCount(); }

  CNamedList<CPlotLayer>& Layers() { return m_layers; }
  const CNamedList<CPlotLayer>& Layers() const { return m_layers; }

 private:
  CNamedList<CPlotLayer> m_layers;
  double m_zScale = 1.0;
};
