object DemoForm: TDemoForm
  Left = 0
  Top = 0
  Width = 576
  Height = 249
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  Caption = 'Velmora demo'
  Menu = MainMenu1
  Position = poScreenCenter
  OnCreate = FormCreate
  OnShow = FormShow
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object GalleryItem: TMenuItem
        Caption = '&Gallery'
        OnClick = GalleryButtonClick
      end
      object PlatformEditsItem: TMenuItem
        Caption = '&Platform controls'
        OnClick = PlatformEditsButtonClick
      end
      object PlatformItem: TMenuItem
        Caption = 'Platform &menus'
        OnClick = PlatformButtonClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object CloseItem: TMenuItem
        Caption = '&Close'
        OnClick = CloseButtonClick
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
      object AboutItem: TMenuItem
        Caption = '&About'
        OnClick = AboutButtonClick
      end
    end
  end
  object SkinProvider1: TqSkinProvider
    BorderIcons = [biSystemMenu, biMinimize]
  end
  object TitleLabel: TLabel
    Left = 16
    Top = 16
    Caption = 'Velmora: skinned controls over a platform layer of their own.'
    Transparent = True
  end
  object AnswerLabel: TLabel
    Left = 16
    Top = 56
    Caption = 'No question asked yet.'
    Transparent = True
  end
  object PlatformEditsButton: TButton
    Left = 16
    Top = 100
    Width = 120
    Height = 25
    Caption = '&Platform controls'
    TabOrder = 4
    OnClick = PlatformEditsButtonClick
  end
  object PlatformButton: TButton
    Left = 152
    Top = 100
    Width = 120
    Height = 25
    Caption = 'Platform &menus'
    TabOrder = 5
    OnClick = PlatformButtonClick
  end
  object AskButton: TButton
    Left = 16
    Top = 150
    Width = 120
    Height = 25
    Caption = '&Ask a question'
    Default = True
    TabOrder = 0
    OnClick = AskButtonClick
  end
  object AboutButton: TButton
    Left = 152
    Top = 150
    Width = 120
    Height = 25
    Caption = 'A&bout'
    TabOrder = 1
    OnClick = AboutButtonClick
  end
  object GalleryButton: TButton
    Left = 288
    Top = 150
    Width = 120
    Height = 25
    Caption = '&Gallery'
    TabOrder = 2
    OnClick = GalleryButtonClick
  end
  object CloseButton: TButton
    Left = 424
    Top = 150
    Width = 120
    Height = 25
    Caption = '&Close'
    Cancel = True
    TabOrder = 3
    OnClick = CloseButtonClick
  end
end
